#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tavorin {

// Every platform dialog the desktop program opens goes through this interface, so that tests
// can answer them from a script instead of a person. All calls are modal and return only when
// the user (or the script) has answered.
class IPlatformDialogs {
  public:
    virtual ~IPlatformDialogs() = default;

    // The multi-select file-open dialog for GEDCOM files, opened on `initialFolder` with an empty
    // file-name field. The chosen files as absolute paths in the dialog's order; empty when the
    // user cancels.
    virtual QStringList ChooseImportFiles(QWidget* parent, const QString& initialFolder) = 0;

    // The folder chooser with `title`. The chosen folder, or an empty text when cancelled.
    virtual QString ChooseFolder(QWidget* parent, const QString& title) = 0;

    // The file-save dialog with `title`, proposing `suggested`. The chosen path, or an empty
    // text when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& title,
                                   const QString& suggested) = 0;

    enum class MessageIcon { None, Information, Warning };

    // A message box with `text`, `caption`, `icon` and an OK button only.
    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                             MessageIcon icon) = 0;

    // Opens the local file `path` in the user's default browser, without a shell. False when
    // no program could be started for it.
    virtual bool OpenInBrowser(const QString& path) = 0;
};

// The real dialogs of the desktop: Qt's file and folder choosers, QMessageBox and
// QDesktopServices.
class QtPlatformDialogs final : public IPlatformDialogs {
  public:
    QStringList ChooseImportFiles(QWidget* parent, const QString& initialFolder) override;
    QString ChooseFolder(QWidget* parent, const QString& title) override;
    QString ChooseSaveFile(QWidget* parent, const QString& title,
                           const QString& suggested) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                     MessageIcon icon) override;
    bool OpenInBrowser(const QString& path) override;
};

}  // namespace tavorin
