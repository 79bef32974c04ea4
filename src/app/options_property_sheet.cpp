/*
 * Builds the Options dialog and makes sure the page being left, or the page showing at OK, reads
 * back without a failed check. pages_ holds the pages in tab order, so a tab index is also an
 * index into it, and currentPage_ is the last page the user was allowed onto. A page fills its
 * controls only when it first becomes current, through Initialise. Any page turning modified
 * enables Apply, which clears every page's flag once ApplyOptions has taken the values.
 */
#include "app/options_property_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/apply_options.h"
#include "app/chart_property_pages.h"
#include "app/events_property_page.h"
#include "app/export_property_page.h"
#include "app/file_size_property_page.h"
#include "app/links_property_page.h"
#include "app/notes_property_page.h"
#include "app/tavorin_dlg.h"

namespace tavorin {

OptionsPropertySheet::OptionsPropertySheet(CTavorinDlg& mainWindow, bool toolTips,
                                           IPlatformDialogs& dialogs)
    : QDialog(&mainWindow), mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Options"));
    setObjectName(QStringLiteral("OptionsPropertySheet"));
    tabs_ = new QTabWidget(this);
    // All eight tabs stay in sight; the sheet is as wide as they need.
    tabs_->setUsesScrollButtons(false);
    ancestors_ = new AncestorPropertyPage(dialogs, toolTips);
    descendents_ = new DescendentPropertyPage(dialogs, toolTips);
    indEvents_ = new IndEventsPropertyPage(dialogs, toolTips);
    marrEvents_ = new MarrEventsPropertyPage(dialogs, toolTips);
    notes_ = new NotesPropertyPage(dialogs, toolTips);
    links_ = new LinksPropertyPage(dialogs, toolTips);
    export_ = new ExportPropertyPage(dialogs, toolTips);
    fileSize_ = new FileSizePropertyPage(dialogs, toolTips);
    // This array's order is the tab order, so an index from currentChanged also picks the matching
    // entry of pages_ and Page().
    PropertyPage* const pages[kPageCount] = {ancestors_, descendents_, indEvents_, marrEvents_,
                                             notes_,     links_,       export_,    fileSize_};
    for (int i = 0; i < kPageCount; ++i) {
        pages_[i] = pages[i];
        tabs_->addTab(pages[i], pages[i]->Caption());
        // A page turning unmodified leaves the button alone; Apply disables it itself.
        connect(pages[i], &PropertyPage::modifiedChanged, this, [this](bool modified) {
            if (modified) {
                applyButton_->setEnabled(true);
            }
        });
    }
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabWidget::currentChanged, this, &OptionsPropertySheet::ChangePage);

    buttons_ = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    applyButton_ = buttons_->button(QDialogButtonBox::Apply);
    applyButton_->setText(QStringLiteral("&Apply"));
    applyButton_->setEnabled(false);
    connect(buttons_, &QDialogButtonBox::accepted, this, &OptionsPropertySheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &OptionsPropertySheet::reject);
    connect(applyButton_, &QPushButton::clicked, this, &OptionsPropertySheet::Apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
}

void OptionsPropertySheet::showEvent(QShowEvent* event) {
    // On the first show currentPage_ is 0, so only that page is filled; the others wait until the
    // user reaches them.
    pages_[currentPage_]->Initialise();
    QDialog::showEvent(event);
}

void OptionsPropertySheet::ChangePage(int index) {
    if (index == currentPage_ || index < 0) {
        return;
    }
    // Stay on the page being left until its numbers pass their checks; the message box then
    // shows over the page that holds the offending field.
    {
        // QTabWidget has already switched when currentChanged arrives; switching back with signals
        // blocked keeps ChangePage from running again.
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(currentPage_);
    }
    if (!pages_[currentPage_]->ReadControls()) {
        return;
    }
    // Example: leaving tab 0 for tab 3 with valid numbers reads page 0, fills page 3 on its first
    // visit, then shows it.
    currentPage_ = index;
    pages_[index]->Initialise();
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(index);
}

void OptionsPropertySheet::accept() {
    // Pages left earlier were read on the way out, and pages never shown keep their filled values,
    // so only the current one is read.
    if (pages_[currentPage_]->ReadControls()) {
        QDialog::accept();
    }
}

void OptionsPropertySheet::Apply() {
    // A value that fails its check keeps its previous value; everything else is still applied.
    pages_[currentPage_]->ReadControls();
    ApplyOptions(mainWindow_, *this);
    for (PropertyPage* page : pages_) {
        page->SetModified(false);
    }
    applyButton_->setEnabled(false);
}

}  // namespace tavorin
