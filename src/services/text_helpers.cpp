/*
 * Byte-level helpers for trimming blanks, replacing a byte and comparing without regard to ASCII
 * case. None of them decodes UTF-8, so bytes at or above 0x80 pass through unchanged or must match
 * exactly.
 */
#include "services/text_helpers.h"

#include <algorithm>

namespace tavorin {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    // end > begin stops the backward scan at the first non-blank byte, so an all-blank text gives
    // an empty view.
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

void TrimBlanksInPlace(std::string& text) {
    std::string_view trimmed = TrimBlanks(text);
    if (trimmed.size() == text.size()) {
        return;
    }
    // trimmed points into text, so the pointer difference is the count of leading blanks. Erasing
    // the tail first keeps that offset valid for the second erase; "  ab " gives offset 2, erases
    // from 4, then erases the first two bytes, leaving "ab".
    const std::size_t offset = static_cast<std::size_t>(trimmed.data() - text.data());
    text.erase(offset + trimmed.size());
    text.erase(0, offset);
}

void ReplaceByte(std::string& text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
}

bool EqualsIgnoreCase(std::string_view bytes, std::string_view text) {
    // The size check comes first, so std::equal never reads past the end of text.
    return bytes.size() == text.size() &&
           std::equal(bytes.begin(), bytes.end(), text.begin(),
                      [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

}  // namespace tavorin
