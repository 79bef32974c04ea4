#include "gedcom/gedcom_line.h"

#include <climits>

#include "charset/character_set.h"

namespace tavorin {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// `text` starts with "@". The identifier ends before the first further "@" that leaves at least
// one byte after it, else one byte short of the end: "@I1@" gives "@I1" either way.
std::size_t IdentifierEnd(std::string_view text) {
    const std::size_t n = text.size();
    const std::size_t at = text.find('@', 1);
    if (n >= 3 && at != std::string_view::npos && at <= n - 2) {
        return at;
    }
    return n - 1;
}

}  // namespace

std::string_view SkipLineBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

GedcomLineParts CutGedcomLine(std::string_view text) {
    text = SkipLineBlanks(text);
    GedcomLineParts parts;

    std::size_t i = 0;
    int level = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // A level too large for an int stays at the largest one instead of overflowing.
        level = level > (INT_MAX - digit) / 10 ? INT_MAX : level * 10 + digit;
    }
    parts.level = level;

    std::string_view rest = SkipLineBlanks(text.substr(i));
    if (!rest.empty() && rest.front() == '@') {
        parts.id = rest.substr(0, IdentifierEnd(rest));
        const std::size_t at = rest.find('@', 1);
        rest =
            at == std::string_view::npos ? std::string_view() : SkipLineBlanks(rest.substr(at + 1));
    }

    std::size_t tagEnd = 0;
    while (tagEnd < rest.size() && !IsBlank(rest[tagEnd])) {
        ++tagEnd;
    }
    // Only the one separator after the tag is dropped: further blanks belong to the value.
    parts.value = tagEnd < rest.size() ? rest.substr(tagEnd + 1) : std::string_view();
    parts.tag = LookUpTag(rest.substr(0, tagEnd));
    return parts;
}

void SplitGedcomLine(std::string_view text, GedcomLine& line) {
    const GedcomLineParts parts = CutGedcomLine(text);
    line.level = parts.level;
    AssignId(parts.id, line.id);
    ConvertValue(parts.value, line.value);
    line.tag = parts.tag;
}

void AssignId(std::string_view id, std::string& out) {
    // Most lines carry no identifier, and clearing costs far less than assigning nothing.
    if (id.empty()) {
        out.clear();
    } else {
        out.assign(id.data(), id.size());
    }
}

bool PointerInValue(std::string_view value, std::string_view& id) {
    value = SkipLineBlanks(value);
    if (value.empty() || value.front() != '@') {
        id = {};
        return false;
    }
    id = value.substr(0, IdentifierEnd(value));
    return true;
}

}  // namespace tavorin
