#pragma once

#include <string>
#include <string_view>

namespace tavorin {

// Removes leading and trailing blanks; only space and tab count as blanks.
std::string_view TrimBlanks(std::string_view text);
void TrimBlanksInPlace(std::string& text);

// Replaces every occurrence of the byte `from` in `text` by `to`.
void ReplaceByte(std::string& text, char from, char to);

// True when `bytes` equals `text` with ASCII letters compared without regard to case.
bool EqualsIgnoreCase(std::string_view bytes, std::string_view text);

}  // namespace tavorin
