#pragma once

#include <array>
#include <string>
#include <string_view>

#include "charset/character_set.h"
#include "charset/conversion_cache.h"

namespace tavorin {

// CHAR ANSEL. Bytes 00 to 7E are ASCII; 70 bytes of the upper half are letters, symbols and
// non-spacing marks; every other byte (7F to A0, AF, BB, C9 to CD, D0 to DF, FD, FF) is dropped.
// ANSEL writes a mark before its letter, Unicode after it: marks are held back and written
// after the next character that is not a mark, in their order, and marks left at the end of a
// value are dropped. The result is NFC-normalised, so a letter and its marks become one
// precomposed character where Unicode has one (E2 65 gives é).
class Ansel final : public CharacterSetBase {
  public:
    Ansel();
    void Convert(std::string_view input, std::string& out) override;

    // The UTF-16 unit of `byte`, or kNoEntry when the byte is not mapped.
    static constexpr char16_t kNoEntry = 0xFFFF;
    char16_t UnitOf(unsigned char byte) const { return units_[byte]; }

    // Forgets the values converted so far (see ConversionCache).
    void ForgetConversions() { known_.Clear(); }

  private:
    std::array<char16_t, 256> units_;
    std::u16string wide_;     // reused output of one value
    std::u16string pending_;  // reused marks waiting for their letter
    ConversionCache known_;   // recent values that went through the text services
};

}  // namespace tavorin
