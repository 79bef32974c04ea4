#pragma once

#include "app/property_page.h"

class QCheckBox;
class QLineEdit;

namespace tavorin {

// "File Size": how many individuals go into one people page, how many people into one block of
// the index and how many blocks into one index page, and whether the index shows places.
class FileSizePropertyPage final : public PropertyPage {
    Q_OBJECT
  public:
    FileSizePropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    unsigned individualsPerFile = 20;  // 1..1000
    unsigned indexBlockSize = 15;      // 5..1000000
    unsigned indexBlocksPerFile = 5;   // 1..100
    bool includePlaceOfBirthInIndex = false;

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;

    QLineEdit* individualsPerFile_;
    QLineEdit* indexBlockSize_;
    QLineEdit* indexBlocksPerFile_;
    QCheckBox* includePlaces_;
};

}  // namespace tavorin
