#pragma once

#include <functional>
#include <string>

#include "app/property_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tavorin {

// "Export": the output folder and its layout, the text index file, and what the site offers
// its visitors (Tavorin's own style sheet, the search page). The three index values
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
    int livingPeople = 0;             // 0 show everything, 1 names only, 2 hidden
    int livingYears = 100;
    // Writes the living report for the LivingYears shown on the page; set by the main window
    // when it holds a tree (the report button is disabled otherwise).
    std::function<void(int livingYears)> makeLivingReport;
    bool bundledStyle = false;
    bool searchPage = false;

  private:
    void FillControls() override;
    bool ReadValues() override;
    void AddToolTips() override;
    void ApplyInitialEnabling() override;
    void TakeIndexOptions();
    void Browse();
    void MakeLivingReport();

    QCheckBox* flat_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QCheckBox* indexRequired_;
    QCheckBox* includeGedcomId_;
    QLineEdit* separator_;
    QComboBox* living_;
    QSpinBox* livingYears_;
    QPushButton* livingReport_;
    QCheckBox* bundledStyle_;
    QCheckBox* searchPage_;
    // A copy of the index switch that only the enabling rule follows.
    bool indexEnabled_ = false;
};

}  // namespace tavorin
