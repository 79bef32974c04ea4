// Passes arbitrary bytes through the markup sanitizer that every stored text meets on its way
// into a page, and reads the result the way a browser's tokenizer does (not the way the
// sanitizer does): every "<" left must open a tag on the allowlist, closed before the text
// ends, whose attributes are all allowed with their values. Text without "<" must come out
// unchanged and without a copy, and a second pass must change nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "services/markup_allowlist.h"
#include "services/markup_sanitizer.h"

namespace {

using tavorin::fuzz::Require;

bool IsBrowserSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads the tag that starts at the "<" at `pos` as a browser's tokenizer reads it (start tag
// open, tag name, the attribute states, self-closing start tag), checking the tag name and
// every attribute. Returns the position after the tag's ">".
std::size_t CheckTag(std::string_view out, std::size_t pos) {
    std::size_t i = pos + 1;
    const bool endTag = i < out.size() && out[i] == '/';
    if (endTag) {
        ++i;
    }
    Require(i < out.size() && IsAsciiLetter(out[i]),
            "a \"<\" is left that a browser reads as text, a comment or a declaration");
    std::string name;
    while (i < out.size() && !IsBrowserSpace(out[i]) && out[i] != '/' && out[i] != '>') {
        name += out[i++];
    }
    Require(tavorin::IsAllowedTag(name), "a tag outside the allowlist is left");
    for (;;) {
        while (i < out.size() && (IsBrowserSpace(out[i]) || out[i] == '/')) {
            // A "/" not followed by ">" is dropped by the browser: the next attribute starts.
            ++i;
        }
        Require(i < out.size(), "a tag is left open at the end of the text");
        if (out[i] == '>') {
            return i + 1;
        }
        Require(!endTag, "an end tag is left with attributes");
        // The attribute name runs to a blank, "/", ">" or "=" (a "=" first belongs to it).
        std::string attribute(1, out[i++]);
        while (i < out.size() && !IsBrowserSpace(out[i]) && out[i] != '/' && out[i] != '>' &&
               out[i] != '=') {
            attribute += out[i++];
        }
        while (i < out.size() && IsBrowserSpace(out[i])) {
            ++i;
        }
        std::string value;
        if (i < out.size() && out[i] == '=') {
            ++i;
            while (i < out.size() && IsBrowserSpace(out[i])) {
                ++i;
            }
            Require(i < out.size(), "a tag is left open at the end of the text");
            if (out[i] == '"' || out[i] == '\'') {
                const std::size_t close = out.find(out[i], i + 1);
                Require(close != std::string_view::npos, "a quoted value is left open");
                value = out.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                while (i < out.size() && !IsBrowserSpace(out[i]) && out[i] != '>') {
                    value += out[i++];
                }
            }
        }
        Require(tavorin::IsAllowedAttribute(name, attribute, value),
                "an attribute that is not allowed is left on a tag");
    }
}

void CheckOutput(std::string_view out) {
    for (std::size_t pos = out.find('<'); pos != std::string_view::npos;
         pos = out.find('<', pos)) {
        pos = CheckTag(out, pos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string out;
    tavorin::AppendSanitizedMarkup(input, out);
    CheckOutput(out);

    std::string scratch;
    const std::string_view viewed = tavorin::SanitizedMarkup(input, scratch);
    Require(viewed == out, "the two forms of the sanitizer differ");
    if (!tavorin::MayHoldMarkup(input)) {
        Require(out == input, "text without \"<\" is changed");
        Require(viewed.data() == input.data(), "text without \"<\" is copied");
    }

    std::string again;
    tavorin::AppendSanitizedMarkup(out, again);
    Require(again == out, "a second pass changes sanitized text");
    return 0;
}
