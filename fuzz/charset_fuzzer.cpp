// Decodes arbitrary bytes with each character set, and passes them through the text services
// that imported text meets later (upper-casing of surnames, comparison, initial letters, the
// code-page conversions), as ill-formed as a GEDCOM file may deliver them. The first input
// byte chooses the character set (a value beyond the five sets leaves the current one).

#include <cstddef>
#include <cstdint>
#include <string>

#include "charset/character_set.h"
#include "fuzz_support.h"
#include "services/string_setter.h"

namespace {

using tavorin::CharacterEncoding;
using tavorin::fuzz::IsWellFormedUtf8;
using tavorin::fuzz::Require;

void DecodeValue(std::uint8_t choice, std::string_view input) {
    const auto code = static_cast<CharacterEncoding>(choice % 6);
    tavorin::SelectCharacterSet(code);
    std::string out = "left over";
    tavorin::ConvertValue(input, out);
    if (code == CharacterEncoding::kUnicode) {
        Require(out == input, "UTF-8 values pass unchanged");
    } else {
        // Every other set decodes into well-formed UTF-8, whatever the bytes were.
        Require(IsWellFormedUtf8(out), "a decoded value is not well-formed UTF-8");
    }
}

void UseTextServices(std::string_view input) {
    tavorin::IWindowManager& windowManager = tavorin::fuzz::WindowManager();

    tavorin::StringSetterGetter upper(input);
    windowManager.ToUpper(upper);
    Require(IsWellFormedUtf8(upper.GetString()), "ToUpper gives ill-formed UTF-8");

    const std::size_t half = input.size() / 2;
    const int forward = windowManager.CompareStrings(input.substr(0, half), input.substr(half));
    const int backward = windowManager.CompareStrings(input.substr(half), input.substr(0, half));
    Require((forward < 0) == (backward > 0) && (forward == 0) == (backward == 0),
            "CompareStrings is not antisymmetric");
    Require(windowManager.CompareStrings(input, input) == 0, "a text differs from itself");

    std::string letter;
    std::string indexLetter;
    tavorin::TemplateStringSetter<> letterSink(letter);
    tavorin::TemplateStringSetter<> indexLetterSink(indexLetter);
    windowManager.GetInitialLetters(input, letterSink, indexLetterSink);
    Require(IsWellFormedUtf8(letter) && IsWellFormedUtf8(indexLetter),
            "an initial letter is ill-formed UTF-8");

    tavorin::StringSetterGetter ansi(input);
    windowManager.AnsiToUtf8(ansi);
    Require(IsWellFormedUtf8(ansi.GetString()), "AnsiToUtf8 gives ill-formed UTF-8");

    tavorin::StringSetterGetter narrow(input);
    windowManager.Utf8ToWindows1252(narrow);

    // The same bytes as UTF-16 units, lone surrogates included, as a UTF-16 file gives them.
    std::u16string wide(half, u'\0');
    for (std::size_t i = 0; i < half; ++i) {
        wide[i] = static_cast<char16_t>(static_cast<unsigned char>(input[2 * i]) |
                                        static_cast<unsigned char>(input[2 * i + 1]) << 8);
    }
    std::string utf8;
    tavorin::TemplateStringSetter<> utf8Sink(utf8);
    windowManager.WideToUtf8(wide, utf8Sink);
    Require(IsWellFormedUtf8(utf8), "WideToUtf8 gives ill-formed UTF-8");
    std::string windows1252;
    tavorin::TemplateStringSetter<> windows1252Sink(windows1252);
    windowManager.WideToWindows1252(wide, windows1252Sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavorin::fuzz::ResetProcessState();
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    DecodeValue(data[0], input);
    UseTextServices(input);
    return 0;
}
