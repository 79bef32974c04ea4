#pragma once

// The folding that makes names searchable: accents and letter case are ignored. The accents
// go the way the initial letters of the surname list and the index lose theirs: the text is
// decomposed (NFKD), the combining marks that the initial letters drop are removed, and the
// rest is recomposed (NFKC); then every character is lower-cased on its own. The search page's
// script applies the very same rule to what a visitor types, so the two must stay in step
// (search.js, fold()).

#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// Appends the folded form of UTF-8 `text` to `out`. Ill-formed UTF-8 becomes U+FFFD.
// Safe to call from several threads at once.
void AppendSearchFolded(std::string_view text, std::string& out);
std::string SearchFolded(std::string_view text);

// True for the bytes that divide a folded name into words: blank, tab, line ends, vertical
// tab, form feed, comma, full stop, hyphen, slash, parentheses and the double quote.
bool IsSearchWordSeparator(char byte);

// The words of folded `text`, in order, as views into it; empty words are left out.
std::vector<std::string_view> SearchWords(std::string_view folded);

}  // namespace tavorin
