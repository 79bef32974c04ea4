#include "services/markup_allowlist.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavorin {

namespace {

// Lower-case names, each list sorted for binary search.
constexpr auto kAllowedTags = std::to_array<std::string_view>({
    "a",       "abbr",   "acronym", "address", "b",     "big",   "blockquote", "br",
    "caption", "center", "cite",    "code",    "dd",    "del",   "dfn",        "div",
    "dl",      "dt",     "em",      "font",    "h1",    "h2",    "h3",         "h4",
    "h5",      "h6",     "hr",      "i",       "img",   "ins",   "kbd",        "li",
    "ol",      "p",      "pre",     "q",       "s",     "samp",  "small",      "span",
    "strike",  "strong", "sub",     "sup",     "table", "tbody", "td",         "tfoot",
    "th",      "thead",  "tr",      "tt",      "u",     "ul",    "var",
});

// Attributes every allowed tag keeps (STYLE only when plain, checked apart).
constexpr auto kCommonAttributes = std::to_array<std::string_view>({
    "align",
    "class",
    "dir",
    "id",
    "lang",
    "title",
});

struct TagAttributes {
    std::string_view tag;
    std::string_view attributes[10];
};

// The attributes particular to a tag; HREF and SRC are checked as addresses apart.
constexpr auto kTagAttributes = std::to_array<TagAttributes>({
    {"a", {"href", "name"}},
    {"br", {"clear"}},
    {"font", {"color", "face", "size"}},
    {"hr", {"noshade", "size", "width"}},
    {"img", {"alt", "border", "height", "hspace", "src", "vspace", "width"}},
    {"li", {"type", "value"}},
    {"ol", {"start", "type"}},
    {"table",
     {"bgcolor", "border", "cellpadding", "cellspacing", "frame", "rules", "summary", "width"}},
    {"tbody", {"valign"}},
    {"td",
     {"abbr", "bgcolor", "colspan", "height", "nowrap", "rowspan", "scope", "valign", "width"}},
    {"tfoot", {"valign"}},
    {"th",
     {"abbr", "bgcolor", "colspan", "height", "nowrap", "rowspan", "scope", "valign", "width"}},
    {"thead", {"valign"}},
    {"tr", {"bgcolor", "valign"}},
    {"ul", {"type"}},
});

// Style properties that only change how text and boxes look. Properties of Word's own
// ("mso-...") are allowed too: browsers ignore them, and pasted notes are full of them.
constexpr auto kStyleProperties = std::to_array<std::string_view>({
    "background-color",
    "border",
    "border-bottom",
    "border-collapse",
    "border-color",
    "border-left",
    "border-right",
    "border-style",
    "border-top",
    "border-width",
    "color",
    "direction",
    "font",
    "font-family",
    "font-size",
    "font-style",
    "font-variant",
    "font-weight",
    "height",
    "letter-spacing",
    "line-height",
    "list-style-type",
    "margin",
    "margin-bottom",
    "margin-left",
    "margin-right",
    "margin-top",
    "padding",
    "padding-bottom",
    "padding-left",
    "padding-right",
    "padding-top",
    "text-align",
    "text-decoration",
    "text-indent",
    "text-transform",
    "vertical-align",
    "white-space",
    "width",
    "word-spacing",
});

constexpr auto kStyleFunctions = std::to_array<std::string_view>({
    "hsl",
    "hsla",
    "rgb",
    "rgba",
});

// Text in a style value that could load or run something, or hide such text from the
// checks below.
constexpr auto kStyleForbidden = std::to_array<std::string_view>({
    "url(",
    "expression",
    "@import",
    "javascript",
    "behavior",
    "binding",
    "/*",
});

constexpr auto kAllowedSchemes = std::to_array<std::string_view>({
    "http",
    "https",
    "mailto",
});

// The named character references whose characters matter to the checks here; any other name
// is treated as unknown (HTML has two thousand, and some of them are punctuation).
struct NamedReference {
    std::string_view name;
    char32_t value;
};

constexpr auto kNamedReferences = std::to_array<NamedReference>({
    {"AMP", '&'},   {"GT", '>'},     {"LT", '<'},     {"NewLine", '\n'}, {"QUOT", '"'},
    {"Tab", '\t'},  {"amp", '&'},    {"apos", '\''},  {"ast", '*'},      {"bsol", '\\'},
    {"colon", ':'}, {"comma", ','},  {"commat", '@'}, {"equals", '='},   {"excl", '!'},
    {"gt", '>'},    {"lowbar", '_'}, {"lpar", '('},   {"lt", '<'},       {"midast", '*'},
    {"nbsp", 0xA0}, {"num", '#'},    {"percnt", '%'}, {"period", '.'},   {"plus", '+'},
    {"quest", '?'}, {"quot", '"'},   {"rpar", ')'},   {"semi", ';'},     {"sol", '/'},
});

static_assert(std::is_sorted(kAllowedTags.begin(), kAllowedTags.end()));
static_assert(std::is_sorted(kCommonAttributes.begin(), kCommonAttributes.end()));
static_assert(std::is_sorted(kStyleProperties.begin(), kStyleProperties.end()));
static_assert(std::is_sorted(kStyleFunctions.begin(), kStyleFunctions.end()));
static_assert(std::is_sorted(kAllowedSchemes.begin(), kAllowedSchemes.end()));

constexpr char32_t kUnknownReference = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& sorted, std::string_view name) {
    return std::binary_search(sorted.begin(), sorted.end(), name);
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `name` in lower case in `buffer`; an empty view when it does not fit (no name on the lists
// is that long).
std::string_view Lowered(std::string_view name, std::array<char, 24>& buffer) {
    if (name.size() > buffer.size()) {
        return {};
    }
    std::transform(name.begin(), name.end(), buffer.begin(), LowerAscii);
    return std::string_view(buffer.data(), name.size());
}

// The character at `pos` of an attribute value as a browser reads it, character references
// decoded; advances `pos` past it. Bytes from 0x80 come back one by one as they are: only
// ASCII matters to the checks.
char32_t NextCharacter(std::string_view raw, std::size_t& pos) {
    const char c = raw[pos++];
    if (c != '&' || pos >= raw.size()) {
        return static_cast<unsigned char>(c);
    }
    std::size_t i = pos;
    if (raw[i] == '#') {
        ++i;
        const bool hex = i < raw.size() && (raw[i] == 'x' || raw[i] == 'X');
        if (hex) {
            ++i;
        }
        const std::size_t digitsStart = i;
        std::uint32_t value = 0;
        while (i < raw.size() && (hex ? IsHexDigit(raw[i]) : IsAsciiDigit(raw[i]))) {
            const char d = raw[i++];
            const std::uint32_t digit = IsAsciiDigit(d)
                                            ? static_cast<std::uint32_t>(d - '0')
                                            : static_cast<std::uint32_t>(LowerAscii(d) - 'a' + 10);
            value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000);
        }
        if (i == digitsStart) {
            return '&';  // "&#" without digits is text
        }
        if (i < raw.size() && raw[i] == ';') {
            ++i;
        }
        pos = i;
        return value == 0 || value > 0x10FFFF ? kReplacement : value;
    }
    while (i < raw.size() && (IsAsciiLetter(raw[i]) || IsAsciiDigit(raw[i]))) {
        ++i;
    }
    if (i == pos || i >= raw.size() || raw[i] != ';') {
        // Without its semicolon a reference is decoded in an attribute only for a few old
        // names (&amp, &lt, ...), none of which gives a character that matters here.
        return '&';
    }
    const std::string_view name = raw.substr(pos, i - pos);
    pos = i + 1;
    for (const NamedReference& reference : kNamedReferences) {
        if (reference.name == name) {
            return reference.value;
        }
    }
    return kUnknownReference;
}

bool IsStyleValueCharacter(char c) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || static_cast<unsigned char>(c) >= 0x80) {
        return true;
    }
    switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\f':
        case '#':
        case '%':
        case '.':
        case ',':
        case '-':
        case '+':
        case '!':
        case '"':
        case '\'':
        case '(':
        case ')':
        case '/':
            return true;
        default:
            return false;
    }
}

std::string_view TrimCssSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsPlainDeclaration(std::string_view declaration) {
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view property = TrimCssSpace(declaration.substr(0, colon));
    if (!property.starts_with("mso-") && !Contains(kStyleProperties, property)) {
        return false;
    }
    const std::string_view value = declaration.substr(colon + 1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsStyleValueCharacter(value[i])) {
            return false;
        }
        if (value[i] == '(') {
            std::size_t start = i;
            while (start > 0 && IsAsciiLetter(value[start - 1])) {
                --start;
            }
            if (!Contains(kStyleFunctions, value.substr(start, i - start))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool IsAllowedTag(std::string_view name) {
    std::array<char, 24> buffer;
    const std::string_view lowered = Lowered(name, buffer);
    return !lowered.empty() && Contains(kAllowedTags, lowered);
}

bool IsAllowedAddress(std::string_view value) {
    std::array<char, 24> scheme;
    std::size_t schemeLength = 0;
    bool schemeTooLong = false;
    std::size_t pos = 0;
    while (pos < value.size()) {
        const char32_t c = NextCharacter(value, pos);
        if (c == kUnknownReference) {
            return false;
        }
        if (c <= 0x20 || c == 0x7F) {
            continue;  // blanks and control characters hide nothing from a browser
        }
        if (c == ':') {
            return !schemeTooLong &&
                   Contains(kAllowedSchemes, std::string_view(scheme.data(), schemeLength));
        }
        if (c == '/' || c == '?' || c == '#') {
            return true;  // a relative address: nothing before it can be a scheme
        }
        if (schemeLength == scheme.size()) {
            schemeTooLong = true;
        } else {
            scheme[schemeLength++] = c < 0x80 ? LowerAscii(static_cast<char>(c)) : '\x80';
        }
    }
    return true;
}

bool IsPlainStyle(std::string_view value) {
    std::string decoded;
    decoded.reserve(value.size());
    std::size_t pos = 0;
    while (pos < value.size()) {
        const char32_t c = NextCharacter(value, pos);
        if (c == kUnknownReference || c == '&' || c == '\\' || c == '<' || c == '>' || c == 0x7F ||
            (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')) {
            return false;
        }
        // Characters from references beyond ASCII stand for letters of a font name; any
        // non-ASCII byte will do for the checks.
        decoded += c < 0x80 ? LowerAscii(static_cast<char>(c)) : '\x80';
    }
    for (std::string_view forbidden : kStyleForbidden) {
        if (decoded.find(forbidden) != std::string::npos) {
            return false;
        }
    }
    std::string_view rest = decoded;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view declaration = TrimCssSpace(rest.substr(0, end));
        if (!declaration.empty() && !IsPlainDeclaration(declaration)) {
            return false;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return true;
}

bool IsAllowedAttribute(std::string_view tag, std::string_view attribute, std::string_view value) {
    std::array<char, 24> tagBuffer;
    std::array<char, 24> attributeBuffer;
    const std::string_view lowerTag = Lowered(tag, tagBuffer);
    const std::string_view lowerAttribute = Lowered(attribute, attributeBuffer);
    if (lowerAttribute.empty()) {
        return false;
    }
    if (Contains(kCommonAttributes, lowerAttribute)) {
        return true;
    }
    if (lowerAttribute == "style") {
        return IsPlainStyle(value);
    }
    for (const TagAttributes& entry : kTagAttributes) {
        if (entry.tag != lowerTag) {
            continue;
        }
        for (std::string_view allowed : entry.attributes) {
            if (allowed == lowerAttribute) {
                if (lowerAttribute == "href" || lowerAttribute == "src") {
                    return IsAllowedAddress(value);
                }
                return true;
            }
        }
        return false;
    }
    return false;
}

}  // namespace tavorin
