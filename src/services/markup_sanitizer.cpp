#include "services/markup_sanitizer.h"

#include <algorithm>
#include <cstddef>
#include <ostream>

#include "services/markup_allowlist.h"

namespace tavorin {

namespace {

// A tag is kept only when it reads here exactly as a browser reads it, so the grammar is
// narrower than the browser's: names of ASCII letters and digits, attribute values in quotes
// or plain, every attribute after a blank, "/" only right before the closing ">". Whatever a
// browser would read some other way fails and is shown as text.

// Blanks between the parts of a tag, as a browser counts them.
bool IsTagSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTagNameCharacter(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

bool IsAttributeNameCharacter(char c) {
    return IsTagNameCharacter(c) || c == '-' || c == '_' || c == '.' || c == ':';
}

// A browser takes these into a value without quotes too, as errors; here they end it.
bool IsPlainValueCharacter(char c) {
    return !IsTagSpace(c) && c != '"' && c != '\'' && c != '=' && c != '<' && c != '>' && c != '`';
}

class TagReader {
  public:
    TagReader(std::string_view text, std::string& out) : text_(text), out_(out) {}

    // Reads the tag that starts with the "<" at `start`. When it is an allowed tag, appends
    // it with its allowed attributes and returns the position after its ">"; otherwise
    // appends nothing and returns 0.
    std::size_t Read(std::size_t start) {
        const std::size_t mark = out_.size();
        const std::size_t end = ReadTag(start);
        if (end == 0) {
            out_.resize(mark);
        }
        return end;
    }

  private:
    std::size_t ReadTag(std::size_t start) {
        std::size_t i = start + 1;
        const bool endTag = At(i) == '/';
        if (endTag) {
            ++i;
        }
        const std::size_t nameStart = i;
        if (!IsAsciiLetter(At(i))) {
            return 0;
        }
        while (IsTagNameCharacter(At(i))) {
            ++i;
        }
        const std::string_view name = text_.substr(nameStart, i - nameStart);
        if (!IsAllowedTag(name)) {
            return 0;
        }
        if (endTag) {
            while (IsTagSpace(At(i))) {
                ++i;
            }
            return At(i) == '>' ? Keep(start, i + 1) : 0;
        }
        Keep(start, i);
        for (;;) {
            const std::size_t segment = i;
            while (IsTagSpace(At(i))) {
                ++i;
            }
            if (At(i) == '>') {
                return Keep(segment, i + 1);
            }
            if (At(i) == '/') {
                return At(i + 1) == '>' ? Keep(segment, i + 2) : 0;
            }
            if (i == segment || !IsAsciiLetter(At(i))) {
                return 0;
            }
            const std::size_t attributeStart = i;
            while (IsAttributeNameCharacter(At(i))) {
                ++i;
            }
            const std::string_view attribute = text_.substr(attributeStart, i - attributeStart);
            std::string_view value;
            std::size_t j = i;
            while (IsTagSpace(At(j))) {
                ++j;
            }
            if (At(j) == '=') {
                ++j;
                while (IsTagSpace(At(j))) {
                    ++j;
                }
                i = ReadValue(j, value);
                if (i == 0) {
                    return 0;
                }
            } else if (!IsTagSpace(At(i)) && At(i) != '>' && At(i) != '/') {
                return 0;
            }
            if (IsAllowedAttribute(name, attribute, value)) {
                Keep(segment, i);
            }
        }
    }

    // Reads the attribute value at `start` into `value`; returns the position after it, or 0
    // when there is no value a browser would read the same way.
    std::size_t ReadValue(std::size_t start, std::string_view& value) {
        const char quote = At(start);
        std::size_t end = 0;
        if (quote == '"' || quote == '\'') {
            const std::size_t close = text_.find(quote, start + 1);
            if (close == std::string_view::npos) {
                return 0;
            }
            value = text_.substr(start + 1, close - start - 1);
            end = close + 1;
            if (!IsTagSpace(At(end)) && At(end) != '>' && At(end) != '/') {
                return 0;
            }
            return end;
        }
        end = start;
        while (end < text_.size() && IsPlainValueCharacter(text_[end])) {
            ++end;
        }
        if (end == start || (!IsTagSpace(At(end)) && At(end) != '>')) {
            return 0;
        }
        value = text_.substr(start, end - start);
        return end;
    }

    // The byte at `i`, or NUL past the end (NUL ends every rule above).
    char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    std::size_t Keep(std::size_t from, std::size_t to) {
        out_.append(text_.substr(from, to - from));
        return to;
    }

    std::string_view text_;
    std::string& out_;
};

void AppendFrom(std::string_view text, std::size_t firstTagStart, std::string& out) {
    out.append(text.substr(0, firstTagStart));
    TagReader reader(text, out);
    std::size_t pos = firstTagStart;
    while (pos < text.size()) {
        const std::size_t end = reader.Read(pos);
        if (end == 0) {
            out += "&lt;";
            ++pos;
        } else {
            pos = end;
        }
        const std::size_t next = std::min(text.find('<', pos), text.size());
        out.append(text.substr(pos, next - pos));
        pos = next;
    }
}

}  // namespace

void AppendSanitizedMarkup(std::string_view text, std::string& out) {
    const std::size_t first = text.find('<');
    if (first == std::string_view::npos) {
        out.append(text);
        return;
    }
    AppendFrom(text, first, out);
}

std::string_view SanitizedMarkup(std::string_view text, std::string& scratch) {
    const std::size_t first = text.find('<');
    if (first == std::string_view::npos) {
        return text;
    }
    scratch.clear();
    AppendFrom(text, first, scratch);
    return scratch;
}

void WriteSanitizedMarkup(std::ostream& stream, std::string_view text) {
    std::string scratch;
    const std::string_view sanitized = SanitizedMarkup(text, scratch);
    stream.write(sanitized.data(), static_cast<std::streamsize>(sanitized.size()));
}

}  // namespace tavorin
