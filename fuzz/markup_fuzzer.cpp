// Passes arbitrary bytes through the markup sanitizer that every stored text meets on its way
// into a page, and reads the result the way a browser's tokenizer does (not the way the
// sanitizer does): every "<" left must open a tag on the allowlist, closed before the text
// ends, whose attributes are all allowed with their values. Text without "<" must come out
// unchanged and without a copy, and a second pass must change nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "browser_tags.h"
#include "fuzz_support.h"
#include "services/markup_allowlist.h"
#include "services/markup_sanitizer.h"

namespace {

using tavorin::fuzz::Require;
using tavorin::test::BrowserTag;
using tavorin::test::BrowserToken;

void CheckOutput(std::string_view out) {
    BrowserTag tag;
    for (std::size_t pos = out.find('<'); pos != std::string_view::npos; pos = out.find('<', pos)) {
        const BrowserToken token = tavorin::test::ReadBrowserMarkup(out, pos, tag);
        Require(token != BrowserToken::kCutOff, "a tag is left open at the end of the text");
        Require(token == BrowserToken::kTag,
                "a \"<\" is left that a browser reads as text, a comment or a declaration");
        Require(tavorin::IsAllowedTag(tag.name), "a tag outside the allowlist is left");
        Require(!tag.endTag || tag.attributes.empty(), "an end tag is left with attributes");
        for (const auto& [attribute, value] : tag.attributes) {
            Require(tavorin::IsAllowedAttribute(tag.name, attribute, value),
                    "an attribute that is not allowed is left on a tag");
        }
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
