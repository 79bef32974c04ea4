/*
 * Forwards every text operation of IWindowManager, and the collation-key operation of
 * ICollationKeys, to the TextServices object held by reference, adding no logic of its own. The
 * version and combining-mark queries call static TextServices functions instead, so they ignore
 * which object is held. The status, progress and counter operations get no override here, so the
 * class stays abstract until a derived window manager supplies them.
 */
#include "services/text_services_window_manager.h"

#include "services/text_services.h"

namespace tavorin {

int TextServicesWindowManager::CompareStrings(std::string_view a, std::string_view b) {
    return text_.CompareStrings(a, b);
}

void TextServicesWindowManager::GetVersion(int& major, int& minor, int& build) {
    // This is a static call, so the result does not depend on the TextServices object this window
    // manager holds.
    TextServices::GetVersion(major, minor, build);
}

void TextServicesWindowManager::GetInitialLetters(std::string_view text, IStringSetter& letter,
                                                  IStringSetter& indexLetter) {
    text_.GetInitialLetters(text, letter, indexLetter);
}

void TextServicesWindowManager::GetInitialLetter(std::string_view text, IStringSetter& letter) {
    text_.GetInitialLetter(text, letter);
}

void TextServicesWindowManager::ToUpper(IStringSetterGetter& text) {
    text_.ToUpper(text);
}

void TextServicesWindowManager::WideToUtf8(std::u16string_view text, IStringSetter& out) {
    text_.WideToUtf8(text, out);
}

void TextServicesWindowManager::AnsiToUtf8(IStringSetterGetter& text) {
    text_.AnsiToUtf8(text);
}

void TextServicesWindowManager::Utf8ToWindows1252(IStringSetterGetter& text) {
    text_.Utf8ToWindows1252(text);
}

void TextServicesWindowManager::WideToWindows1252(std::u16string_view text, IStringSetter& out) {
    text_.WideToWindows1252(text, out);
}

// This is a static call, so it never touches `text_`, and any window manager gives the same
// answer.
bool TextServicesWindowManager::IsCombiningMark(char16_t unit) {
    return TextServices::IsCombiningMark(unit);
}

void TextServicesWindowManager::GetCreatedBanner(IStringSetter& out) {
    text_.GetCreatedBanner(out);
}

// This is the ICollationKeys half of the class, and it goes to the same TextServices object as the
// window-manager operations.
void TextServicesWindowManager::AppendCollationKey(std::string_view text, std::string& key) {
    text_.AppendCollationKey(text, key);
}

}  // namespace tavorin
