/*
 * Implements the dialog interface with Qt's static file dialogs, a QMessageBox and
 * QDesktopServices; each call blocks until the user answers.
 */
#include "app/platform_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace tavorin {

// An empty caption lets Qt use its default title; the filter offers .ged files first, with all
// files as the second choice.
QStringList QtPlatformDialogs::ChooseImportFiles(QWidget* parent, const QString& initialFolder) {
    // The file-name field starts empty: only the folder is taken from the last import.
    return QFileDialog::getOpenFileNames(parent, QString(), initialFolder,
                                         QStringLiteral("Gedcom Files (*.ged);;All Files (*)"));
}

QString QtPlatformDialogs::ChooseFolder(QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

QString QtPlatformDialogs::ChooseSaveFile(QWidget* parent, const QString& title,
                                          const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, title, suggested, QStringLiteral("Tab-separated Files (*.tsv);;All Files (*)"));
}

void QtPlatformDialogs::ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                                    MessageIcon icon) {
    // MessageIcon::None, and any value not matched below, shows no icon.
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == MessageIcon::Information) {
        boxIcon = QMessageBox::Information;
    } else if (icon == MessageIcon::Warning) {
        boxIcon = QMessageBox::Warning;
    }
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtPlatformDialogs::OpenInBrowser(const QString& path) {
    // The path becomes a file URL, and the result is openUrl's own success flag.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tavorin
