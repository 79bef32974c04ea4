#pragma once

// Reads markup the way a browser's tokenizer does (the HTML tokenizer's data state, tag and
// attribute states, comments and bogus comments), independently of how Tavorin reads it, so
// that tests and the markup fuzz target can check what a visitor's browser would make of a
// page. Header-only: the fuzz build has no test libraries.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavorin::test {

enum class BrowserToken {
    kTag,          // a start or end tag
    kComment,      // "<!--" ... "-->"
    kDeclaration,  // any other "<!" or "<?" or "</" not followed by a letter (a bogus comment)
    kText,         // a "<" that starts nothing: it is shown as text
    kCutOff,       // the input ends inside the tag or comment
};

struct BrowserTag {
    std::string name;  // lower case
    bool endTag = false;
    // Names in lower case, values as written (character references not decoded).
    std::vector<std::pair<std::string, std::string>> attributes;
    // The text of a comment or declaration, between its delimiters.
    std::string text;
};

namespace browser_tags_detail {

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The byte at `i`, or NUL past the end.
inline char At(std::string_view text, std::size_t i) {
    return i < text.size() ? text[i] : '\0';
}

inline char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace browser_tags_detail

// Reads what starts at the "<" at `pos` of `html` into `tag` and moves `pos` past it (past
// the "<" alone for kText).
inline BrowserToken ReadBrowserMarkup(std::string_view html, std::size_t& pos, BrowserTag& tag) {
    using namespace browser_tags_detail;
    tag = BrowserTag{};
    const std::size_t n = html.size();
    std::size_t i = pos + 1;
    if (html.substr(i, 3) == "!--") {
        const std::size_t end = html.find("-->", i + 3);
        const std::size_t bang = html.find("--!>", i + 3);
        if (end == std::string_view::npos && bang == std::string_view::npos) {
            pos = n;
            return BrowserToken::kCutOff;
        }
        const bool bangFirst = bang < end;
        const std::size_t close = bangFirst ? bang : end;
        tag.text = html.substr(i + 3, close - i - 3);
        pos = close + (bangFirst ? 4 : 3);
        return BrowserToken::kComment;
    }
    const bool endTag = i < n && html[i] == '/';
    if (i < n && (html[i] == '!' || html[i] == '?' || (endTag && !IsLetter(At(html, i + 1))))) {
        const std::size_t close = html.find('>', i);
        tag.text = html.substr(i, close == std::string_view::npos ? n - i : close - i);
        pos = close == std::string_view::npos ? n : close + 1;
        return BrowserToken::kDeclaration;
    }
    if (endTag) {
        ++i;
    }
    if (i >= n || !IsLetter(html[i])) {
        pos = pos + 1;
        return BrowserToken::kText;
    }
    tag.endTag = endTag;
    while (i < n && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>') {
        tag.name += Lower(html[i++]);
    }
    for (;;) {
        // A "/" not right before ">" is dropped: the next attribute starts after it.
        while (i < n && (IsSpace(html[i]) || (html[i] == '/' && At(html, i + 1) != '>'))) {
            ++i;
        }
        if (i < n && html[i] == '/') {
            ++i;
        }
        if (i >= n) {
            pos = n;
            return BrowserToken::kCutOff;
        }
        if (html[i] == '>') {
            pos = i + 1;
            return BrowserToken::kTag;
        }
        // The name runs to a blank, "/", ">" or "=" ("=" as its first character belongs to it).
        std::string name(1, Lower(html[i++]));
        while (i < n && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=') {
            name += Lower(html[i++]);
        }
        while (i < n && IsSpace(html[i])) {
            ++i;
        }
        std::string value;
        if (i < n && html[i] == '=') {
            ++i;
            while (i < n && IsSpace(html[i])) {
                ++i;
            }
            if (i < n && (html[i] == '"' || html[i] == '\'')) {
                const std::size_t close = html.find(html[i], i + 1);
                if (close == std::string_view::npos) {
                    pos = n;
                    return BrowserToken::kCutOff;
                }
                value = html.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                while (i < n && !IsSpace(html[i]) && html[i] != '>') {
                    value += html[i++];
                }
            }
        }
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
}

}  // namespace tavorin::test
