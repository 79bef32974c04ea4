/*
 * Builds the Export page in two groups. The first holds the output folder, the index file options
 * and the site extras; the second is Living People, with a choice list, a year spin box and a
 * report button. Each user edit marks the page modified. The index check box enables or disables
 * the separator and Gedcom ID controls through the private indexEnabled_ copy. TakeIndexOptions
 * pulls the index options in the constructor and again in FillControls, while the separator text
 * and the first enabling are set in ApplyInitialEnabling. ReadValues copies every control back
 * into the public fields and never rejects input.
 */
#include "app/export_property_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/platform_dialogs.h"
#include "settings/gendex_options.h"

namespace tavorin {

ExportPropertyPage::ExportPropertyPage(IPlatformDialogs& dialogs, bool toolTips)
    : PropertyPage(QStringLiteral("Export"), dialogs, toolTips) {
    QGroupBox* group = MakeGroup(QStringLiteral("Export Directory"));
    auto* grid = new QGridLayout(group);
    flat_ = MakeCheckBox(1036, QStringLiteral("&Create all files in the same directory"));
    folder_ = MakeEdit(1001);
    browse_ = new QPushButton(QStringLiteral("&Browse"), this);
    browse_->setObjectName(ControlName(1029));
    // Stops the button from becoming the dialog's default when it gets focus, so pressing Enter
    // does not trigger Browse.
    browse_->setAutoDefault(false);
    indexRequired_ = MakeCheckBox(1047, QStringLiteral("Create index file"));
    includeGedcomId_ = MakeCheckBox(1049, QStringLiteral("Include Gedcom ID"));
    separator_ = MakeEdit(1048);
    // The field only needs room for one character, because ApplyInitialEnabling limits its length
    // to 1.
    separator_->setMaximumWidth(40);
    // The grid has four columns: the folder edit spans columns 0 to 2 with Browse in column 3, and
    // every later row spans all four.
    grid->addWidget(folder_, 0, 0, 1, 3);
    grid->addWidget(browse_, 0, 3);
    grid->addWidget(flat_, 1, 0, 1, 4);
    grid->addWidget(indexRequired_, 2, 0, 1, 4);
    grid->addWidget(includeGedcomId_, 3, 0, 1, 4);
    auto* separatorRow = new QHBoxLayout();
    separatorRow->addWidget(new QLabel(QStringLiteral("Index file separator"), this));
    separatorRow->addWidget(separator_);
    separatorRow->addStretch();
    grid->addLayout(separatorRow, 4, 0, 1, 4);
    bundledStyle_ = MakeCheckBox(1051, QStringLiteral("Use Tavorin's own st&yle sheet"));
    searchPage_ = MakeCheckBox(1052, QStringLiteral("Add a &search page"));
    grid->addWidget(bundledStyle_, 5, 0, 1, 4);
    grid->addWidget(searchPage_, 6, 0, 1, 4);
    // Row 7, below the last check box, takes the spare height so that rows 0 to 6 stay at the top.
    grid->setRowStretch(7, 1);

    auto* privacy = new QGroupBox(QStringLiteral("Living People"), this);
    // Adds the group to the layout the page already has, which must be set by this point.
    layout()->addWidget(privacy);
    auto* privacyGrid = new QGridLayout(privacy);
    living_ = new QComboBox(this);
    living_->setObjectName(QStringLiteral("LivingPeople"));
    // The order of the items is the stored value: ReadValues saves currentIndex() and FillControls
    // restores by index, so reordering the items changes the meaning of saved settings.
    living_->addItems({QStringLiteral("Show everything"), QStringLiteral("Names only"),
                       QStringLiteral("Hidden")});
    livingYears_ = new QSpinBox(this);
    livingYears_->setObjectName(QStringLiteral("LivingYears"));
    // The spin box clamps any value outside 1..999, so livingYears as read back always lies in
    // that range.
    livingYears_->setRange(1, 999);
    livingReport_ = new QPushButton(QStringLiteral("Living &Report..."), this);
    livingReport_->setObjectName(QStringLiteral("LivingReport"));
    livingReport_->setAutoDefault(false);
    auto* explanation = new QLabel(
        QStringLiteral("People count as living unless they have a death, burial, cremation, "
                       "probate or will, or a date (their own or a near relative's) older than "
                       "the years below. \"Names only\" shows no events, dates, places or notes "
                       "of the living; \"Hidden\" leaves them out and writes \"Living\" where "
                       "a relative names them."),
        this);
    explanation->setWordWrap(true);
    privacyGrid->addWidget(new QLabel(QStringLiteral("Living people"), this), 0, 0);
    privacyGrid->addWidget(living_, 0, 1);
    privacyGrid->addWidget(new QLabel(QStringLiteral("Deceased after (years)"), this), 1, 0);
    privacyGrid->addWidget(livingYears_, 1, 1);
    privacyGrid->addWidget(livingReport_, 1, 2);
    privacyGrid->addWidget(explanation, 2, 0, 1, 3);
    // activated is emitted only on a user's choice, not by setCurrentIndex, so filling the page
    // does not mark it modified. valueChanged does fire on setValue, which is why FillControls
    // blocks the spin box's signals.
    connect(living_, &QComboBox::activated, this, [this] { SetModified(true); });
    connect(livingYears_, &QSpinBox::valueChanged, this, [this] { SetModified(true); });
    connect(livingReport_, &QPushButton::clicked, this, &ExportPropertyPage::MakeLivingReport);

    MarkModifiedOnEdit(folder_);
    MarkModifiedOnEdit(separator_);
    MarkModifiedOnClick(flat_);
    MarkModifiedOnClick(indexRequired_);
    MarkModifiedOnClick(includeGedcomId_);
    MarkModifiedOnClick(bundledStyle_);
    MarkModifiedOnClick(searchPage_);
    // Each click toggles indexEnabled_ instead of reading the box, so it matches the box only
    // while ApplyInitialEnabling has seeded it from the same starting value.
    connect(indexRequired_, &QCheckBox::clicked, this, [this] {
        indexEnabled_ = !indexEnabled_;
        separator_->setEnabled(indexEnabled_);
        includeGedcomId_->setEnabled(indexEnabled_);
    });
    connect(browse_, &QPushButton::clicked, this, &ExportPropertyPage::Browse);
    TakeIndexOptions();
}

void ExportPropertyPage::TakeIndexOptions() {
    // The getters return integers, and any nonzero value counts as true.
    indexRequired = GetIndexRequired() != 0;
    indexIncludesGedcomId = GetIndexIncludesGedcomId() != 0;
    indexFieldSeparator = GetIndexFieldSeparator();
}

void ExportPropertyPage::FillControls() {
    // Re-reads the program-wide index options, so any values assigned to the three index fields
    // before the page is filled are replaced.
    TakeIndexOptions();
    flat_->setChecked(useFlatDirectoryStructure);
    folder_->setText(QString::fromStdString(folder));
    indexRequired_->setChecked(indexRequired);
    // The separator edit is not filled here; ApplyInitialEnabling sets its text together with its
    // one-character limit.
    includeGedcomId_->setChecked(indexIncludesGedcomId);
    living_->setCurrentIndex(livingPeople);
    // Filling the page is no change by the user.
    const QSignalBlocker quiet(livingYears_);
    livingYears_->setValue(livingYears);
    // An empty std::function converts to false, which disables the button.
    livingReport_->setEnabled(static_cast<bool>(makeLivingReport));
    bundledStyle_->setChecked(bundledStyle);
    searchPage_->setChecked(searchPage);
}

// Never rejects input: the spin box already keeps the year within 1..999 and the separator edit
// holds at most one character.
bool ExportPropertyPage::ReadValues() {
    useFlatDirectoryStructure = flat_->isChecked();
    folder = folder_->text().toStdString();
    indexRequired = indexRequired_->isChecked();
    indexIncludesGedcomId = includeGedcomId_->isChecked();
    indexFieldSeparator = separator_->text().toStdString();
    livingPeople = living_->currentIndex();
    livingYears = livingYears_->value();
    bundledStyle = bundledStyle_->isChecked();
    searchPage = searchPage_->isChecked();
    return true;
}

void ExportPropertyPage::MakeLivingReport() {
    if (makeLivingReport) {
        // Uses the spin box's current value rather than the stored livingYears, so a change not
        // yet applied still reaches the report.
        makeLivingReport(livingYears_->value());
    }
}

void ExportPropertyPage::ApplyInitialEnabling() {
    // The limit is set first, so a longer stored separator is cut to its first character by
    // setText.
    separator_->setMaxLength(1);
    separator_->setText(QString::fromStdString(indexFieldSeparator));
    // Seeds the copy that each click of the index box then toggles.
    indexEnabled_ = indexRequired;
    separator_->setEnabled(indexEnabled_);
    includeGedcomId_->setEnabled(indexEnabled_);
}

void ExportPropertyPage::Browse() {
    // Passes a null parent. An empty result leaves the folder edit and the modified flag
    // untouched.
    const QString chosen = dialogs_.ChooseFolder(nullptr, QStringLiteral("Select Folder"));
    if (!chosen.isEmpty()) {
        folder_->setText(chosen);
        SetModified(true);
    }
}

void ExportPropertyPage::AddToolTips() {
    ToolTips().AddWindowTool(
        folder_, QStringLiteral("Enter the path to the local directory to hold the output files."));
    ToolTips().AddWindowTool(browse_,
                             QStringLiteral("Browse the file system for the output directory."));
    ToolTips().AddWindowTool(flat_, QStringLiteral("Choose whether or not all files should be "
                                                   "created int the same directory."));
    ToolTips().AddWindowTool(indexRequired_,
                             QStringLiteral("Choose whether or not to create a text index file."));
    ToolTips().AddWindowTool(separator_,
                             QStringLiteral("Choose the character to be used for separating "
                                            "fields of the index file."));
    ToolTips().AddWindowTool(includeGedcomId_,
                             QStringLiteral("Choose whether or not to include Gedcom file and ID "
                                            "information in the index file."));
    ToolTips().AddWindowTool(living_, QStringLiteral("Choose what the site shows of people who "
                                                     "are still living."));
    ToolTips().AddWindowTool(livingYears_,
                             QStringLiteral("A person with an event more than this many years "
                                            "ago counts as deceased."));
    ToolTips().AddWindowTool(livingReport_,
                             QStringLiteral("Save a list of everyone who counts as living, with "
                                            "the rule that decided. It is not published."));
    ToolTips().AddWindowTool(bundledStyle_,
                             QStringLiteral("Write Tavorin's style sheet into the site and link "
                                            "every page to it: easier reading on phones, a dark "
                                            "scheme and a print style. A style sheet of your own "
                                            "(Links page) is used instead when one is set."));
    ToolTips().AddWindowTool(searchPage_,
                             QStringLiteral("Write a search page (search.htm), linked from the "
                                            "list of surnames, that finds people by any part of "
                                            "their names."));
}

}  // namespace tavorin
