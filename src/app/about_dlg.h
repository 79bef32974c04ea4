#pragma once

#include <QDialog>

namespace tavorin {

// "About Tavorin": the icon, "Tavorin Version " and the version text (label "1016"), the
// copyright notice (label "1053") and the licence (label "licence"), with an OK button.
class CAboutDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The copyright notice of the About box.
extern const char* const kCopyrightNotice;
// The licence line of the About box: GPL-3.0-or-later.
extern const char* const kLicenceNotice;

}  // namespace tavorin
