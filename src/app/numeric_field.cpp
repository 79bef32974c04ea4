/*
 * Reads the leading integer of a text: it skips leading white space, takes an optional sign and
 * then digits, and ignores whatever follows. ScanNumber does the shared scan over at most
 * kNumericFieldChars characters. ScanUnsigned and ScanSigned turn its result into 32-bit values
 * that saturate on overflow instead of failing. RangeMessage builds the error text for a range.
 */
#include "app/numeric_field.h"

#include <limits>

namespace tavorin {
namespace {

bool IsScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct ScannedNumber {
    bool negative = false;
    // Saturates well above every 32-bit value, which is all the callers need to know.
    std::uint64_t magnitude = 0;
};

std::optional<ScannedNumber> ScanNumber(std::string_view text) {
    // Characters past kNumericFieldChars are ignored, so a long digit string is read only up to
    // that length.
    text = text.substr(0, kNumericFieldChars);
    std::size_t i = 0;
    while (i < text.size() && IsScanSpace(text[i])) {
        ++i;
    }
    ScannedNumber number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    // Once the magnitude reaches 2^40, further digits are skipped, so it stays far from uint64
    // overflow yet above every uint32 value.
    constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (number.magnitude < kCap) {
            number.magnitude = number.magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        }
        ++i;
    }
    // With no digit after the optional spaces and sign, as in "", "-" or "x1", there is no number.
    if (i == firstDigit) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::uint32_t> ScanUnsigned(std::string_view text) {
    const std::optional<ScannedNumber> number = ScanNumber(text);
    if (!number) {
        return std::nullopt;
    }
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    if (number->magnitude > kMax) {
        // For example, "5000000000" gives 4294967295.
        return kMax;
    }
    const auto value = static_cast<std::uint32_t>(number->magnitude);
    if (!number->negative || value == 0) {
        return value;
    }
    // Wrapping a large negative number would land back inside small ranges ("-4294967295"
    // would read as 1); only magnitudes whose wrapped value stays above 2^31 wrap.
    if (value > std::uint32_t{1} << 31) {
        return kMax;
    }
    // For example, "-1" gives 4294967295, "-2147483648" gives 2147483648, and "-2147483649"
    // saturates to 4294967295.
    return static_cast<std::uint32_t>(0u - value);
}

std::optional<std::int32_t> ScanSigned(std::string_view text) {
    const std::optional<ScannedNumber> number = ScanNumber(text);
    if (!number) {
        return std::nullopt;
    }
    const auto value = static_cast<long long>(number->magnitude);
    // The magnitude stays below 2^44, so it fits in long long and the negation cannot overflow.
    // For example, "-3000000000" clamps to the int32 minimum.
    const long long signedValue = number->negative ? -value : value;
    if (signedValue > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (signedValue < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(signedValue);
}

std::string RangeMessage(long long low, long long high) {
    return "Enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

}  // namespace tavorin
