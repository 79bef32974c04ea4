#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "settings/export_result.h"
#include "settings/window_settings.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tavorin {

class CMyToolTipCtrl;
class IFamilyTree;
class IPlatformDialogs;
class OptionsPropertySheet;
class SettingsStore;
class WindowManager;

// The main window: imports GEDCOM files into one family tree, shows its counts, discards it,
// edits the options and exports the web site. It holds the option values that go to the export
// and the tree, and owns the window manager through which the tree reports progress.
//
// Controls carry their numeric ids as object names: counters "1002", "1003" and "1035", buttons
// Import "1005", Purge "1006", Options "1030", Export "1009" and Exit "1", check box "1050",
// export folder "1051", status label "1045" and progress bar "1046". Import starts with the
// focus and is the default button, so Enter right after start-up imports.
//
// While an import or an export runs, the window keeps repainting and the user can still click,
// but Import, Purge, Options and Export are disabled and do nothing until the work has ended.
// Closing the window during work asks the work to stop; the window closes once it has.
class CTavorinDlg final : public QDialog {
    Q_OBJECT
  public:
    using TreeFactory = std::function<std::unique_ptr<IFamilyTree>()>;

    // Loads every setting from `store` (which must outlive the window) and sets the program-wide
    // option values. `dialogs` answers every platform dialog. `makeTree` makes the empty tree of
    // a first import.
    CTavorinDlg(SettingsStore& store, IPlatformDialogs& dialogs, TreeFactory makeTree);
    ~CTavorinDlg() override;

    // The values the window holds: the export options, the tooltip and open-in-browser switches.
    WindowSettings& Settings() { return settings_; }
    SettingsStore& Store() { return store_; }
    IPlatformDialogs& Dialogs() { return dialogs_; }
    WindowManager& GetWindowManager() { return *windowManager_; }
    bool HasTree() const { return tree_ != nullptr; }
    bool IsBusy() const { return busy_; }

    // The commands, as the buttons, the check box and the menu run them. Import asks for the
    // files in the file-open dialog, which starts in the folder of the last import (the home
    // folder at first) with an empty file-name field.
    void Import();
    // Imports `files` (absolute paths) in this order, as Import does once they are chosen: the
    // folder is remembered, the files are added to the tree, and the first failure is shown
    // and discards the tree. Does nothing while work runs.
    void ImportFiles(const QStringList& files);
    void Purge();
    void Export();
    void Options();
    void ToggleOpenInBrowser();
    void ToggleToolTips();
    void ShowAbout();

    // Makes the options sheet with the pages filled from the window's and the program-wide
    // values, ready to be shown.
    std::unique_ptr<OptionsPropertySheet> MakeOptionsSheet();
    // Shows the export folder in its label; ApplyOptions calls it.
    void ShowExportFolder();

    // The menu of the tooltips switch and the About box, shown by the menu button and as the
    // window's context menu.
    QMenu& WindowMenu() const { return *windowMenu_; }
    QAction& ToolTipsAction() const { return *toolTipsAction_; }
    CMyToolTipCtrl& ToolTips() const { return *toolTips_; }

    void done(int result) override;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    void AddToolTips();
    void ShowTreeState();
    void ShowNoTree();
    void BeginWork();
    void EndWork();
    void ReportExportFailure(const QString& text);
    void ReportExportDone(const ExportResult& result);
    // Asks where to save the living report of the tree (with `livingYears`) and writes it.
    void SaveLivingReport(QWidget* parent, int livingYears);
    void OpenSurnamesPage();

    SettingsStore& store_;
    IPlatformDialogs& dialogs_;
    TreeFactory makeTree_;
    WindowSettings settings_;
    std::unique_ptr<IFamilyTree> tree_;
    std::unique_ptr<WindowManager> windowManager_;
    CMyToolTipCtrl* toolTips_;

    QLabel* individuals_;
    QLabel* families_;
    QLabel* sorted_;
    QPushButton* importButton_;
    QPushButton* purgeButton_;
    QPushButton* optionsButton_;
    QPushButton* exportButton_;
    QCheckBox* openInBrowser_;
    QLabel* exportFolder_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* exitButton_;
    QToolButton* menuButton_;
    QMenu* windowMenu_;
    QAction* toolTipsAction_;

    bool busy_ = false;
    // A close asked for while work ran; carried out once the work has ended.
    bool closePending_ = false;
    int pendingResult_ = QDialog::Rejected;
};

}  // namespace tavorin
