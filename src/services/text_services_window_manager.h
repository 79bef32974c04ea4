#pragma once

#include <string>
#include <string_view>

#include "services/collation_keys.h"
#include "services/window_manager_interface.h"

namespace tavorin {

class TextServices;

// The text half of a window manager: every text service of IWindowManager, and the collation
// keys, handed to a TextServices object. Each window manager derives from this and adds the
// progress, status and counter operations of its own front end.
class TextServicesWindowManager : public IWindowManager, public ICollationKeys {
  public:
    // `textServices` must outlive this object.
    explicit TextServicesWindowManager(TextServices& textServices) : text_(textServices) {}

    TextServices& Text() { return text_; }

    int CompareStrings(std::string_view a, std::string_view b) override;
    void GetVersion(int& major, int& minor, int& build) override;
    void GetInitialLetters(std::string_view text, IStringSetter& letter,
                           IStringSetter& indexLetter) override;
    void GetInitialLetter(std::string_view text, IStringSetter& letter) override;
    void ToUpper(IStringSetterGetter& text) override;
    void WideToUtf8(std::u16string_view text, IStringSetter& out) override;
    void AnsiToUtf8(IStringSetterGetter& text) override;
    void Utf8ToWindows1252(IStringSetterGetter& text) override;
    void WideToWindows1252(std::u16string_view text, IStringSetter& out) override;
    bool IsCombiningMark(char16_t unit) override;
    void GetCreatedBanner(IStringSetter& out) override;

    void AppendCollationKey(std::string_view text, std::string& key) override;

  protected:
    TextServices& text_;
};

}  // namespace tavorin
