#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "charset/character_set.h"

namespace tavorin {

// Decodes text in the ANSI code page (Windows-1252) that may hold named HTML character
// references, as genealogy programs write them into ANSI and ISO 8859-1 files. Each reference
// in the table (the whole text from "&" to ";", letter case included) becomes the byte of its
// character before the code-page conversion: &quot; &amp; &lt; &gt; and the HTML 4.01 names of
// every character that Windows-1252 defines from 80 to FF (with &Zcaron; and &zcaron;), 127 in
// all. Anything else, numeric references and unterminated ones included, is copied as written.
class ISO8859Map {
  public:
    ISO8859Map();
    ISO8859Map(const ISO8859Map&) = delete;
    ISO8859Map& operator=(const ISO8859Map&) = delete;
    virtual ~ISO8859Map() = default;

    // Replaces `out` by the NFC UTF-8 form of `input`; `input` must not refer into `out`.
    virtual void Convert(std::string_view input, std::string& out);

    // The byte a reference (from "&" to ";" inclusive) stands for; false when not in the table.
    bool Find(std::string_view reference, char& byte) const;

    static constexpr std::size_t kEntryCount = 127;

  private:
    // Sorted by reference text, for a binary search that builds no string.
    std::array<std::pair<std::string_view, char>, kEntryCount> entries_;
};

// The one ISO8859Map, made on first use and kept until the program ends.
ISO8859Map& SharedISO8859Map();

// CHAR ANSI, IBMPC, IBM WINDOWS and ISO 8859-1: the conversion of the shared ISO8859Map.
class ISO8859 final : public CharacterSetBase {
  public:
    explicit ISO8859(ISO8859Map& map) : map_(map) {}
    void Convert(std::string_view input, std::string& out) override { map_.Convert(input, out); }

  private:
    ISO8859Map& map_;
};

}  // namespace tavorin
