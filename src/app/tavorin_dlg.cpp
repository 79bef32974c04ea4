/*
 * Builds and runs the main window: import counters and buttons, the export folder, a progress row
 * and a pop-up menu, over settings loaded from the store. Import, Purge, Export and Options return
 * at once while busy_ is set; BeginWork and EndWork bracket the long work, disabling the command
 * buttons and afterwards restoring them from the tree's state. A close asked for during work is
 * held in done and carried out by EndWork. The tree is made by the factory on the first import and
 * dropped on purge or a failed import, and the options sheet is filled from settings_ and applied
 * back through ApplyOptions.
 */
#include "app/tavorin_dlg.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <clocale>
#include <fstream>
#include <new>
#include <string>

#include "app/about_dlg.h"
#include "app/app_icon.h"
#include "app/apply_options.h"
#include "app/chart_property_pages.h"
#include "app/events_property_page.h"
#include "app/export_property_page.h"
#include "app/file_size_property_page.h"
#include "app/links_property_page.h"
#include "app/my_tool_tip_ctrl.h"
#include "app/notes_property_page.h"
#include "app/options_property_sheet.h"
#include "app/platform_dialogs.h"
#include "gedcom/family_tree.h"
#include "gedcom/family_tree_interface.h"
#include "gedcom/living_report.h"
#include "gedcom/living_status.h"
#include "html/site_privacy.h"
#include "pages/path_separator.h"
#include "services/qt/window_manager.h"
#include "services/string_setter.h"
#include "settings/option_table.h"
#include "settings/settings_store.h"

namespace tavorin {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* MakeLabel(const QString& text, QWidget* parent, int id = 0) {
    auto* label = new QLabel(text, parent);
    // Only labels given a non-zero id get an object name; captions made without one stay unnamed.
    if (id != 0) {
        label->setObjectName(QString::number(id));
    }
    return label;
}

QPushButton* MakeButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Named with the decimal id, the same scheme as PropertyPage's ControlName, so a button can be
    // found by its id.
    button->setObjectName(QString::number(id));
    return button;
}

// Where the Import dialog opens, from the stored IMPORT/ImportDir. Nothing stored (or the old
// default "\\") means the home folder. After a one-file import the setting holds that file's
// path; the dialog is given its folder, so that its file-name field starts empty and Enter
// cannot import the same file a second time.
QString ImportDialogFolder(const QString& stored, const QString& home) {
    if (stored.isEmpty() || stored == QStringLiteral("\\")) {
        return home;
    }
    const QFileInfo info(stored);
    // Example: a stored "/home/a/tree.ged" gives "/home/a", a stored folder is returned as it is,
    // and a stored path that no longer exists is not a folder, so its parent is used.
    return info.isDir() ? stored : info.absolutePath();
}

// The three-way chart choice of the options sheet: 0 omit, 1 on the main page, 2 separate.
int ChartChoice(bool include, bool separate) {
    // Example: include false gives 0 whatever `separate` is; include and separate both true give
    // 2.
    return !include ? 0 : (separate ? 2 : 1);
}

}  // namespace

CTavorinDlg::CTavorinDlg(SettingsStore& store, IPlatformDialogs& dialogs, TreeFactory makeTree)
    : QDialog(nullptr), store_(store), dialogs_(dialogs), makeTree_(std::move(makeTree)) {
    // Collation, upper-casing and the dated banner follow the user's locale.
    std::setlocale(LC_ALL, "");
    setWindowTitle(QStringLiteral("Tavorin"));
    setObjectName(QStringLiteral("CTavorinDlg"));
    // Controls are built first: the settings display, menu and tooltips below all reach into them.
    BuildControls();
    // The status label and progress bar start hidden; the size policy set in BuildControls keeps
    // their space.
    status_->hide();
    progress_->hide();

    // Loaded before BuildMenu, which reads ToolTipEnable for the check mark, and before the export
    // folder and browser box are shown.
    settings_ = LoadSettings(store_);
    BuildMenu();
    setWindowIcon(AppIcon());

    ShowNoTree();
    ShowExportFolder();
    openInBrowser_->setChecked(settings_.OpenInBrowser);

    // Tooltips are added after the buttons exist, since each is tied to a widget.
    toolTips_ = new CMyToolTipCtrl(this);
    toolTips_->SetMaxTipWidth(150);
    AddToolTips();
    toolTips_->Activate(settings_.ToolTipEnable != 0);

    windowManager_ = CreateWindowManager(*this);
    importButton_->setFocus();
}

CTavorinDlg::~CTavorinDlg() {
    // The tree goes first: nothing may report to a window manager that is gone.
    tree_.reset();
    windowManager_.reset();
}

void CTavorinDlg::BuildControls() {
    auto* importGroup = new QGroupBox(QStringLiteral("Import"), this);
    importGroup->setObjectName(QStringLiteral("104"));
    individuals_ = MakeLabel(QStringLiteral("0"), importGroup, 1002);
    families_ = MakeLabel(QStringLiteral("0"), importGroup, 1003);
    sorted_ = MakeLabel(QStringLiteral("0"), importGroup, 1035);
    for (QLabel* counter : {individuals_, families_, sorted_}) {
        // A minimum width keeps the row from jumping as the counts grow.
        counter->setMinimumWidth(60);
    }
    importButton_ = MakeButton(QStringLiteral("&Import"), 1005, importGroup);
    purgeButton_ = MakeButton(QStringLiteral("&Purge"), 1006, importGroup);
    auto* counters = new QGridLayout(importGroup);
    counters->addWidget(MakeLabel(QStringLiteral("Individuals"), importGroup), 0, 0);
    counters->addWidget(individuals_, 0, 1);
    counters->addWidget(MakeLabel(QStringLiteral("Families"), importGroup), 0, 2);
    counters->addWidget(families_, 0, 3);
    counters->addWidget(importButton_, 0, 5);
    counters->addWidget(purgeButton_, 0, 6);
    counters->addWidget(MakeLabel(QStringLiteral("Individuals Sorted"), importGroup), 1, 0);
    // The sorted count spans three columns under the Individuals and Families pairs.
    counters->addWidget(sorted_, 1, 1, 1, 3);
    // The empty column 4 takes the spare width, pushing Import and Purge to the right edge.
    counters->setColumnStretch(4, 1);

    optionsButton_ = MakeButton(QStringLiteral("&Options"), 1030, this);
    exportButton_ = MakeButton(QStringLiteral("&Export"), 1009, this);
    openInBrowser_ = new QCheckBox(QStringLiteral("Open in browser after export"), this);
    openInBrowser_->setObjectName(QStringLiteral("1050"));
    auto* commands = new QHBoxLayout();
    commands->addWidget(optionsButton_);
    commands->addWidget(exportButton_);
    commands->addSpacing(16);
    commands->addWidget(openInBrowser_);
    commands->addStretch();

    exportFolder_ = MakeLabel(QString(), this, 1051);
    exportFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exportFolder_->setMinimumWidth(300);
    auto* folderRow = new QHBoxLayout();
    folderRow->addWidget(MakeLabel(QStringLiteral("Export to"), this));
    folderRow->addSpacing(8);
    folderRow->addWidget(exportFolder_, 1);

    status_ = MakeLabel(QStringLiteral("Progress"), this, 1045);
    status_->setMinimumWidth(160);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("1046"));
    // Hidden between exports without the row moving about.
    for (QWidget* widget : {static_cast<QWidget*>(status_), static_cast<QWidget*>(progress_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    menuButton_ = new QToolButton(this);
    menuButton_->setObjectName(QStringLiteral("menuButton"));
    menuButton_->setText(QStringLiteral("&Menu"));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    exitButton_ = MakeButton(QStringLiteral("E&xit"), 1, this);
    // Enter right after start-up imports: a user who presses it expects to begin, not to leave.
    importButton_->setDefault(true);
    auto* progressRow = new QHBoxLayout();
    progressRow->addWidget(status_);
    progressRow->addWidget(progress_, 1);
    progressRow->addSpacing(8);
    progressRow->addWidget(menuButton_);
    progressRow->addWidget(exitButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(importGroup);
    layout->addLayout(commands);
    layout->addLayout(folderRow);
    layout->addLayout(progressRow);
    // The window cannot be shrunk below what its layout needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(importButton_, &QPushButton::clicked, this, &CTavorinDlg::Import);
    connect(purgeButton_, &QPushButton::clicked, this, &CTavorinDlg::Purge);
    connect(exportButton_, &QPushButton::clicked, this, &CTavorinDlg::Export);
    connect(optionsButton_, &QPushButton::clicked, this, &CTavorinDlg::Options);
    connect(openInBrowser_, &QCheckBox::clicked, this, &CTavorinDlg::ToggleOpenInBrowser);
    // Exit goes through accept to the done override, so pressing it during work waits for the work
    // to stop.
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void CTavorinDlg::BuildMenu() {
    windowMenu_ = new QMenu(this);
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    toolTipsAction_ = windowMenu_->addAction(QStringLiteral("&ToolTips"));
    toolTipsAction_->setObjectName(QStringLiteral("48"));
    toolTipsAction_->setCheckable(true);
    // The check mark starts from the stored setting; ToggleToolTips keeps it in line afterwards.
    toolTipsAction_->setChecked(settings_.ToolTipEnable != 0);
    windowMenu_->addSeparator();
    QAction* about = windowMenu_->addAction(QStringLiteral("&About Tavorin..."));
    about->setObjectName(QStringLiteral("32"));
    connect(toolTipsAction_, &QAction::triggered, this, &CTavorinDlg::ToggleToolTips);
    connect(about, &QAction::triggered, this, &CTavorinDlg::ShowAbout);
    // The same menu opens from this tool button and from a right-click on the window.
    menuButton_->setMenu(windowMenu_);
}

void CTavorinDlg::AddToolTips() {
    toolTips_->AddWindowTool(
        importButton_,
        QStringLiteral("Select one or more Gedcom files and import the data from them."));
    toolTips_->AddWindowTool(purgeButton_, QStringLiteral("Deletes the data imported to date"));
    toolTips_->AddWindowTool(exportButton_, QStringLiteral("Create your family tree web pages."));
    toolTips_->AddWindowTool(optionsButton_, QStringLiteral("Change Export Options."));
    toolTips_->AddWindowTool(exitButton_, QStringLiteral("Exit Tavorin."));
    toolTips_->AddWindowTool(openInBrowser_,
                             QStringLiteral("When selected the exported pages will open in your "
                                            "default browser once generated"));
}

void CTavorinDlg::contextMenuEvent(QContextMenuEvent* event) {
    // exec blocks until the user picks an action or dismisses the menu; the chosen action's
    // triggered signal runs its connected slot.
    windowMenu_->exec(event->globalPos());
}

void CTavorinDlg::ShowExportFolder() {
    // The stored folder is UTF-8 text and is shown as given.
    exportFolder_->setText(FromUtf8(settings_.Export.Folder));
}

void CTavorinDlg::ShowNoTree() {
    // Without a tree there is nothing to export or purge, and all three counters read 0.
    exportButton_->setEnabled(false);
    purgeButton_->setEnabled(false);
    individuals_->setText(QStringLiteral("0"));
    families_->setText(QStringLiteral("0"));
    sorted_->setText(QStringLiteral("0"));
}

void CTavorinDlg::ShowTreeState() {
    if (!tree_) {
        ShowNoTree();
        return;
    }
    // A tree that holds no individuals disables Export and Purge just as no tree does; the sorted
    // counter is not touched here.
    const bool hasPeople = tree_->GetIndividualCount() != 0;
    exportButton_->setEnabled(hasPeople);
    purgeButton_->setEnabled(hasPeople);
    individuals_->setText(QString::number(tree_->GetIndividualCount()));
    families_->setText(QString::number(tree_->GetFamilyCount()));
}

void CTavorinDlg::BeginWork() {
    busy_ = true;
    // Exit and the browser box stay enabled, so the user can still close the window, which done
    // then defers; Export disables Exit separately.
    for (QPushButton* button : {importButton_, purgeButton_, optionsButton_, exportButton_}) {
        button->setEnabled(false);
    }
}

void CTavorinDlg::EndWork() {
    busy_ = false;
    // Import and Options come back unconditionally; Export and Purge follow the tree through
    // ShowTreeState.
    importButton_->setEnabled(true);
    optionsButton_->setEnabled(true);
    ShowTreeState();
    if (closePending_) {
        closePending_ = false;
        // busy_ is already false, and QDialog::done is called directly with the result held by the
        // deferred close.
        QDialog::done(pendingResult_);
    }
}

void CTavorinDlg::done(int result) {
    if (busy_) {
        // The work in hand stops at its next progress report; the window closes after it.
        RequestQuit();
        // A second close request during the same work keeps only its own result.
        closePending_ = true;
        pendingResult_ = result;
        return;
    }
    QDialog::done(result);
}

void CTavorinDlg::Import() {
    if (busy_) {
        return;
    }
    // HOME comes from the store's environment; when it is unset or empty, Qt's own home path is
    // used.
    QString home = QFile::decodeName(QByteArray::fromStdString(store_.Environment()("HOME")));
    if (home.isEmpty()) {
        home = QDir::homePath();
    }
    const QString initialFolder = ImportDialogFolder(
        QFile::decodeName(QByteArray::fromStdString(store_.ReadSetting(ini::kImportDir))), home);
    // An empty list means the user cancelled; the display is just refreshed.
    const QStringList files = dialogs_.ChooseImportFiles(this, initialFolder);
    if (files.isEmpty()) {
        ShowTreeState();
        return;
    }
    ImportFiles(files);
}

void CTavorinDlg::ImportFiles(const QStringList& files) {
    if (busy_ || files.isEmpty()) {
        return;
    }
    // The folder of several files, the path of a single one.
    const QString chosen =
        files.size() == 1 ? files.front() : QFileInfo(files.front()).absolutePath();
    // Written before importing, so the next Import dialog opens there even when this import fails.
    // Example: one file /a/b.ged stores /a/b.ged; /a/b.ged and /a/c.ged store /a.
    store_.WriteSetting(ini::kImportDir.section, ini::kImportDir.key,
                        QFile::encodeName(chosen).toStdString());
    // An existing tree is reused, so files are imported into it rather than into a fresh one.
    if (!tree_) {
        tree_ = makeTree_();
    }
    BeginWork();
    for (const QString& file : files) {
        // The wait cursor is set per file and cleared before any failure message appears.
        windowManager_->BeginWaitCursor();
        std::string error;
        TemplateStringSetter<std::string> errorSink(error);
        const bool imported = tree_->Import(QFile::encodeName(file).toStdString(), *windowManager_,
                                            windowManager_->GetSortedCount(), errorSink);
        windowManager_->EndWaitCursor();
        if (!imported) {
            dialogs_.ShowMessage(this, QStringLiteral("Import failed"), FromUtf8(error),
                                 IPlatformDialogs::MessageIcon::Warning);
            // The whole tree is dropped, including files imported before this one, and the
            // remaining files are skipped.
            tree_.reset();
            break;
        }
        // A close requested during this file stops the files after it.
        if (QuitRequested()) {
            break;
        }
    }
    EndWork();
}

void CTavorinDlg::Purge() {
    if (busy_) {
        return;
    }
    // Dropping the tree is the whole purge; the counters then read 0.
    tree_.reset();
    ShowNoTree();
}

void CTavorinDlg::Export() {
    if (busy_ || !tree_) {
        return;
    }
    // Unlike Import, Export also disables Exit until it has finished.
    exitButton_->setEnabled(false);
    windowManager_->ShowProgress();
    windowManager_->BeginWaitCursor();
    BeginWork();
    QString failure;
    ExportResult result;
    // A default ExportResult stays in `result` when the export throws.
    try {
        result = tree_->Export(settings_.Export, *windowManager_);
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("Out of memory.");
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown Exception");
    }
    exitButton_->setEnabled(true);
    windowManager_->EndWaitCursor();
    if (!failure.isEmpty()) {
        ReportExportFailure(failure);
    } else if (!QuitRequested()) {
        // When the user is closing the program, the site is incomplete and nothing is shown.
        ReportExportDone(result);
    }
    // Progress is hidden before EndWork, which may close the window if a close is pending.
    windowManager_->HideProgress();
    EndWork();
}

void CTavorinDlg::ReportExportDone(const ExportResult& result) {
    if (!result.warnings.empty()) {
        // The site was written without some of its parts: say which before anything else.
        QStringList warnings;
        for (const std::string& warning : result.warnings) {
            warnings << FromUtf8(warning);
        }
        // The warnings are joined one per line into a single box.
        dialogs_.ShowMessage(this, QStringLiteral("Tavorin"), warnings.join(QLatin1Char('\n')),
                             IPlatformDialogs::MessageIcon::Warning);
    }
    // Only with privacy asked for is a word said about the living; otherwise all is as before.
    QString living;
    if (settings_.Export.LivingPeople > 0) {
        // Example: livingCount 12 with LivingPeople 2 reads "12 people were treated as living
        // (hidden)."; LivingPeople 1 says "names only".
        living = QStringLiteral("%1 people were treated as living (%2).")
                     .arg(result.livingCount)
                     .arg(settings_.Export.LivingPeople == 1 ? QStringLiteral("names only")
                                                             : QStringLiteral("hidden"));
        // The status text is set whether the browser opens or not, so the count is not lost when
        // no message box follows.
        windowManager_->SetStatusText(living.toStdString());
    }
    if (settings_.OpenInBrowser) {
        // When the pages open in the browser, no completion box is shown.
        OpenSurnamesPage();
    } else {
        // The text is "HTML generation complete", the site-change description, then a blank line
        // and the living sentence when there is one.
        dialogs_.ShowMessage(this, QStringLiteral("Tavorin"),
                             QStringLiteral("HTML generation complete\n") +
                                 FromUtf8(DescribeSiteChanges(result.changes)) +
                                 (living.isEmpty() ? QString() : QStringLiteral("\n\n") + living),
                             IPlatformDialogs::MessageIcon::Information);
    }
}

void CTavorinDlg::SaveLivingReport(QWidget* parent, int livingYears) {
    // Only a FamilyTree can be reported on; with no tree or another kind, nothing happens.
    const auto* tree = dynamic_cast<const FamilyTree*>(tree_.get());
    if (tree == nullptr) {
        return;
    }
    const QString path = dialogs_.ChooseSaveFile(parent, QStringLiteral("Living Report"),
                                                 QStringLiteral("living.tsv"));
    if (path.isEmpty()) {
        return;
    }
    // A copy of the export options with the years taken from the page, so the report follows the
    // value being edited before it is applied.
    ExportOptions options = settings_.Export;
    options.LivingYears = livingYears;
    const LivingStatus status(*tree, LivingRuleOf(options));
    // trunc replaces any earlier report at the path.
    std::ofstream file(QFile::encodeName(path).toStdString(), std::ios::out | std::ios::trunc);
    if (file.is_open()) {
        WriteLivingReport(*tree, status, file);
        file.close();
    }
    // fail() is true both for a file that would not open and for a write or close that failed, so
    // each of these cases gets the warning.
    if (file.fail()) {
        dialogs_.ShowMessage(
            parent, QStringLiteral("Tavorin"),
            QStringLiteral("Living report not written: can not write file: %1").arg(path),
            IPlatformDialogs::MessageIcon::Warning);
        return;
    }
    dialogs_.ShowMessage(parent, QStringLiteral("Tavorin"),
                         QStringLiteral("%1 people count as living. The list is in %2.")
                             .arg(status.LivingCount())
                             .arg(path),
                         IPlatformDialogs::MessageIcon::Information);
}

void CTavorinDlg::ReportExportFailure(const QString& text) {
    dialogs_.ShowMessage(this, QStringLiteral("Export failed"), text,
                         IPlatformDialogs::MessageIcon::Warning);
}

void CTavorinDlg::OpenSurnamesPage() {
    // Example: Folder "/home/a/site" gives "/home/a/site/surnames.htm"; a folder ending in the
    // separator gains none, and an empty folder leaves "surnames.htm", which absoluteFilePath
    // resolves against the current folder.
    std::string page = settings_.Export.Folder;
    if (!page.empty() && page.back() != kPathSeparator) {
        page += kPathSeparator;
    }
    page += "surnames.htm";
    const QString path =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(page))).absoluteFilePath();
    // A browser that fails to start is reported; the export itself has already succeeded.
    if (!dialogs_.OpenInBrowser(path)) {
        dialogs_.ShowMessage(this, QStringLiteral("Tavorin"),
                             QStringLiteral("Could not open %1 in the browser.").arg(path),
                             IPlatformDialogs::MessageIcon::Warning);
    }
}

std::unique_ptr<OptionsPropertySheet> CTavorinDlg::MakeOptionsSheet() {
    // A fresh sheet each time, so its pages start unfilled and take the current settings.
    auto sheet =
        std::make_unique<OptionsPropertySheet>(*this, settings_.ToolTipEnable != 0, dialogs_);
    // Every value comes through the table of options, wherever it lives.
    const WindowSettings& values = settings_;
    using namespace ini;

    AncestorPropertyPage& ancestors = sheet->Ancestors();
    ancestors.chartChoice = ChartChoice(GetOptionBool(values, kIncludeAncestorChart),
                                        GetOptionBool(values, kSeparateAncestorChart));
    ancestors.numAncestorGenerations =
        static_cast<unsigned>(GetOptionNumber(values, kNumAncestorGenerations));
    ancestors.ancestorIndent = static_cast<int>(GetOptionNumber(values, kAncestorIndent));

    DescendentPropertyPage& descendents = sheet->Descendents();
    descendents.chartChoice = ChartChoice(GetOptionBool(values, kIncludeDescendentChart),
                                          GetOptionBool(values, kSeparateDescendentChart));
    descendents.numDescendentGenerations =
        static_cast<unsigned>(GetOptionNumber(values, kNumDescendentGenerations));
    descendents.descendentIndent =
        static_cast<unsigned>(GetOptionNumber(values, kDescendentIndent));

    NotesPropertyPage& notes = sheet->Notes();
    notes.includeNotes = GetOptionBool(values, kIncludeNotes);
    notes.wrapNotesEnabled = GetOptionBool(values, kWrapNotesEnabled);
    notes.retainNoteFormatting = GetOptionBool(values, kRetainNoteFormatting);
    notes.wrapNotesAt = static_cast<unsigned>(GetOptionNumber(values, kWrapNotesAt));

    LinksPropertyPage& links = sheet->Links();
    links.eMailAddress = GetOptionText(values, kEMailAddress);
    links.homePage = GetOptionText(values, kHomePage);
    links.includeStyleSheetRef = GetOptionBool(values, kIncludeStyleSheetRef);
    links.styleSheetName = GetOptionText(values, kStyleSheetName);

    ExportPropertyPage& exportPage = sheet->Export();
    exportPage.folder = GetOptionText(values, kFolder);
    exportPage.useFlatDirectoryStructure = GetOptionBool(values, kUseFlatDirectoryStructure);
    exportPage.livingPeople = static_cast<int>(GetOptionNumber(values, kLivingPeople));
    exportPage.livingYears = static_cast<int>(GetOptionNumber(values, kLivingYears));
    // The living report is offered only when the tree is a FamilyTree, the one kind
    // SaveLivingReport can use; otherwise makeLivingReport is left unset here.
    if (dynamic_cast<const FamilyTree*>(tree_.get()) != nullptr) {
        // The page is the parent of the report's dialogs, so they show over the sheet.
        exportPage.makeLivingReport = [this, page = &exportPage](int livingYears) {
            SaveLivingReport(page, livingYears);
        };
    }
    exportPage.bundledStyle = GetOptionBool(values, kBundledStyle);
    exportPage.searchPage = GetOptionBool(values, kSearchPage);

    FileSizePropertyPage& fileSize = sheet->FileSize();
    fileSize.individualsPerFile =
        static_cast<unsigned>(GetOptionNumber(values, kIndividualsPerFile));
    fileSize.indexBlockSize = static_cast<unsigned>(GetOptionNumber(values, kIndexBlockSize));
    fileSize.indexBlocksPerFile =
        static_cast<unsigned>(GetOptionNumber(values, kIndexBlocksPerFile));
    fileSize.includePlaceOfBirthInIndex = GetOptionBool(values, kIncludePlaceOfBirthInIndex);

    // Both event pages receive the same selection.
    const EventSelectionValues events = GetEventSelection();
    sheet->IndividualEvents().checked = events;
    sheet->MarriageEvents().checked = events;
    return sheet;
}

void CTavorinDlg::Options() {
    if (busy_) {
        return;
    }
    // The sheet is destroyed when this returns, whether OK or Cancel ended it.
    std::unique_ptr<OptionsPropertySheet> sheet = MakeOptionsSheet();
    if (sheet->exec() == QDialog::Accepted) {
        // Values already applied by the sheet's Apply button are applied again here, together with
        // any later changes; on Cancel they stay as Apply left them.
        ApplyOptions(*this, *sheet);
    }
}

void CTavorinDlg::ToggleOpenInBrowser() {
    // clicked has already toggled the box; flipping the setting and setting the box from it keeps
    // the two equal, and the store is written at once.
    settings_.OpenInBrowser = !settings_.OpenInBrowser;
    openInBrowser_->setChecked(settings_.OpenInBrowser);
    store_.WriteSetting(ini::kOpenInBrowser.section, ini::kOpenInBrowser.key,
                        settings_.OpenInBrowser ? "1" : "0");
}

void CTavorinDlg::ToggleToolTips() {
    // The checkable action has toggled itself; the setting is flipped, stored as "1" or "0", and
    // the action is set from it.
    settings_.ToolTipEnable = settings_.ToolTipEnable != 0 ? 0 : 1;
    store_.WriteSetting(ini::kToolTipEnable.section, ini::kToolTipEnable.key,
                        settings_.ToolTipEnable != 0 ? "1" : "0");
    // Only the main window's tooltips change here; an options sheet takes ToolTipEnable when it is
    // next made.
    toolTips_->Activate(settings_.ToolTipEnable != 0);
    toolTipsAction_->setChecked(settings_.ToolTipEnable != 0);
}

void CTavorinDlg::ShowAbout() {
    // Modal; returns when the About box is closed.
    CAboutDlg about(this);
    about.exec();
}

}  // namespace tavorin
