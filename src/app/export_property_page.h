#pragma once

#include <string>

#include "app/property_page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tavorin {

// "Export": the output folder and its layout, and the text index file. The three index values
// come from the program-wide index file options, read by the page itself when it is made and
// again when it is first shown; the main window does not fill them.
class ExportPropertyPage final : public PropertyPage {
    Q_OBJECT
  public:
    ExportPropertyPage(IPlatformDialogs& dialogs, bool toolTips);

    bool useFlatDirectoryStructure = false;
    std::string folder;  // file-system bytes
    bool indexRequired = false;
    bool indexIncludesGedcomId = false;
    std::string indexFieldSeparator;  // at most one character

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;
    void ApplyInitialEnabling() override;
    void TakeIndexOptions();
    void Browse();

    QCheckBox* flat_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QCheckBox* indexRequired_;
    QCheckBox* includeGedcomId_;
    QLineEdit* separator_;
    // A copy of the index switch that only the enabling rule follows.
    bool indexEnabled_ = false;
};

}  // namespace tavorin
