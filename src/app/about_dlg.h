#pragma once

#include <QDialog>

namespace tavorin {

// "About Tavorin": the icon, "Tavorin Version 3.63" (label "1016") and the copyright notice
// (label "1053"), with an OK button.
class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The copyright notice of the About box.
extern const char* const kCopyrightNotice;

}  // namespace tavorin
