#pragma once

#include <string>
#include <string_view>

namespace tavorin {

// The character sets a GEDCOM header can name (its CHAR line), as codes 0 to 4.
enum class CharacterEncoding : int {
    kAscii = 0,
    kAnsi = 1,
    kIso8859_1 = 2,
    kAnsel = 3,
    kUnicode = 4,
};

// A converter that decodes the value of a GEDCOM line into UTF-8. The base conversion takes the
// bytes as Windows-1252 (the ANSI code page) and gives NFC UTF-8 through the
// CurrentWindowManager's AnsiToUtf8. Conversions never fail: each set says what becomes of
// bytes that mean nothing in it.
class CharacterSetBase {
  public:
    CharacterSetBase() = default;
    CharacterSetBase(const CharacterSetBase&) = delete;
    CharacterSetBase& operator=(const CharacterSetBase&) = delete;
    virtual ~CharacterSetBase() = default;

    // Replaces `out` by the UTF-8 form of `input`; `input` must not refer into `out`. Values
    // made only of ASCII bytes are copied without a round trip through the text services.
    virtual void Convert(std::string_view input, std::string& out);
};

// The set in force at start-up and for CHAR ASCII: the base conversion under its own name.
class NonTranslatingCharSet final : public CharacterSetBase {};

// CHAR UTF-8, UTF-16 and UNICODE: the bytes pass unchanged (not validated). Files stored in
// 16- or 32-bit units reach it already as UTF-8.
class UTF8 final : public CharacterSetBase {
  public:
    void Convert(std::string_view input, std::string& out) override;
};

// Makes the converter of `code` current: kAscii NonTranslatingCharSet, kAnsi and kIso8859_1 the
// one ISO8859, kAnsel Ansel, kUnicode UTF8. Any other value changes nothing. Each converter is
// made the first time it is selected and lives until the program ends; the choice stays in
// force after an import, for later imports too.
void SelectCharacterSet(CharacterEncoding code);

// The converter in force; NonTranslatingCharSet until a set is selected. The reference stays
// valid until the program ends.
CharacterSetBase& CurrentCharacterSet();

// Makes every converter forget the values it remembers from earlier conversions; a new file
// (and a window manager that may convert differently) starts afresh.
void ForgetConversions();

// CurrentCharacterSet().Convert(input, out): decodes one line value.
void ConvertValue(std::string_view input, std::string& out);
std::string ConvertValue(std::string_view input);

// The output side: appends `byte` to `text` unchanged, so pages carry the stored UTF-8 bytes.
inline void AppendOutputByte(char byte, std::string& text) {
    text.push_back(byte);
}

// True when every byte of `text` is below 0x80.
bool IsAscii(std::string_view text);

}  // namespace tavorin
