#pragma once

#include <QDialog>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;

namespace tavorin {

class AncestorPropertyPage;
class CTavorinDlg;
class DescendentPropertyPage;
class ExportPropertyPage;
class FileSizePropertyPage;
class IndEventsPropertyPage;
class IPlatformDialogs;
class LinksPropertyPage;
class MarrEventsPropertyPage;
class NotesPropertyPage;
class PropertyPage;

// The modal "Options" dialog: eight pages as tabs with OK, Cancel and "Apply". The caller fills
// the pages' values, shows the sheet and, when it ends with OK, applies them (`ApplyOptions`).
// "Apply" reads the current page and applies everything at once without closing the sheet;
// what it applied stays applied when the sheet is then cancelled. The user cannot leave a page,
// nor press OK, while a number on the current page fails its check.
class OptionsPropertySheet final : public QDialog {
    Q_OBJECT
  public:
    // `mainWindow` receives the values on "Apply" and is the sheet's owner window.
    OptionsPropertySheet(CTavorinDlg& mainWindow, bool toolTips, IPlatformDialogs& dialogs);

    AncestorPropertyPage& Ancestors() { return *ancestors_; }
    DescendentPropertyPage& Descendents() { return *descendents_; }
    IndEventsPropertyPage& IndividualEvents() { return *indEvents_; }
    MarrEventsPropertyPage& MarriageEvents() { return *marrEvents_; }
    NotesPropertyPage& Notes() { return *notes_; }
    LinksPropertyPage& Links() { return *links_; }
    ExportPropertyPage& Export() { return *export_; }
    FileSizePropertyPage& FileSize() { return *fileSize_; }

    // The pages in tab order.
    static constexpr int kPageCount = 8;
    PropertyPage& Page(int index) const { return *pages_[index]; }

    QTabWidget& Tabs() const { return *tabs_; }
    QPushButton& ApplyButton() const { return *applyButton_; }

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Apply();
    void ChangePage(int index);

    CTavorinDlg& mainWindow_;
    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
    QPushButton* applyButton_;
    AncestorPropertyPage* ancestors_;
    DescendentPropertyPage* descendents_;
    IndEventsPropertyPage* indEvents_;
    MarrEventsPropertyPage* marrEvents_;
    NotesPropertyPage* notes_;
    LinksPropertyPage* links_;
    ExportPropertyPage* export_;
    FileSizePropertyPage* fileSize_;
    PropertyPage* pages_[kPageCount];
    int currentPage_ = 0;
};

}  // namespace tavorin
