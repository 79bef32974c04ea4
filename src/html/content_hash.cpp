#include "html/content_hash.h"

#include <xxhash.h>
// On x86-64 the library also holds versions of the hash for the wider vector units (AVX2,
// AVX-512), picked by what the processor has; the header points the calls below at them. They
// give the same hashes, two to three times faster than the baseline version.
#if defined(__x86_64__) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h>
#endif

#include <charconv>
#include <new>

namespace tavorin {

namespace {

ContentHash FromXxh(const XXH128_hash_t& hash) {
    return ContentHash{hash.high64, hash.low64};
}

bool ParseHalf(std::string_view digits, std::uint64_t& value) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    return error == std::errc() && stop == end;
}

}  // namespace

std::string ContentHash::ToHex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        text[15 - i] = kDigits[(high >> (4 * i)) & 0xf];
        text[31 - i] = kDigits[(low >> (4 * i)) & 0xf];
    }
    return text;
}

bool ContentHash::FromHex(std::string_view text, ContentHash& hash) {
    if (text.size() != 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    ContentHash parsed;
    if (!ParseHalf(text.substr(0, 16), parsed.high) || !ParseHalf(text.substr(16), parsed.low)) {
        return false;
    }
    hash = parsed;
    return true;
}

ContentHash HashContent(std::string_view bytes) {
    return FromXxh(XXH3_128bits(bytes.data(), bytes.size()));
}

struct ContentHasher::State {
    XXH3_state_t* xxh = nullptr;
};

ContentHasher::ContentHasher() : state_(std::make_unique<State>()) {
    state_->xxh = XXH3_createState();
    if (state_->xxh == nullptr) {
        throw std::bad_alloc();
    }
    XXH3_128bits_reset(state_->xxh);
}

ContentHasher::~ContentHasher() {
    XXH3_freeState(state_->xxh);
}

void ContentHasher::Update(std::string_view bytes) {
    XXH3_128bits_update(state_->xxh, bytes.data(), bytes.size());
}

ContentHash ContentHasher::Digest() const {
    return FromXxh(XXH3_128bits_digest(state_->xxh));
}

}  // namespace tavorin
