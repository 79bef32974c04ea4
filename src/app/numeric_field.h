#pragma once

// Reading the number typed into an options field, as the C library's sscanf reads "%u" and
// "%d", and the messages that reject it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

// Only this many leading characters of a field take part in reading it.
inline constexpr std::size_t kNumericFieldChars = 63;

// The unsigned number at the start of `text`: leading white space is skipped, an optional sign
// and at least one digit must follow, and anything after the digits is ignored ("12abc" is 12).
// A negative number wraps as an unsigned value does (-5 is 4294967291), and a number too large
// for 32 bits, or a negative one too large to wrap, reads as 4294967295; either way no field's
// range admits it. Nullopt when no number starts the text.
std::optional<std::uint32_t> ScanUnsigned(std::string_view text);

// The signed number at the start of `text`, read like ScanUnsigned; beyond the range of a
// 32-bit int it saturates. Nullopt when no number starts the text.
std::optional<std::int32_t> ScanSigned(std::string_view text);

// The messages of a field that fails.
inline constexpr std::string_view kEnterPositiveInteger = "Enter a positive integer.";
inline constexpr std::string_view kEnterInteger = "Enter an integer.";
// "Enter an integer between `low` and `high`."
std::string RangeMessage(long long low, long long high);

}  // namespace tavorin
