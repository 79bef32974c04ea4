#pragma once

#include <string>

#include "app/property_page.h"

class QCheckBox;
class QLineEdit;

namespace tavorin {

// "Links": the e-mail address and home page linked from the pages, and the style sheet they
// refer to. Texts are UTF-8 and are not validated.
class LinksPropertyPage final : public PropertyPage {
    Q_OBJECT
  public:
    LinksPropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    std::string eMailAddress;
    std::string homePage;
    bool includeStyleSheetRef = false;
    std::string styleSheetName;

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;
    void ApplyInitialEnabling() override;

    QLineEdit* eMail_;
    QLineEdit* homePage_;
    QCheckBox* useStyleSheet_;
    QLineEdit* styleSheet_;
};

}  // namespace tavorin
