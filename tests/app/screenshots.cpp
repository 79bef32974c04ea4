// Takes the screenshots of the desktop program shown in the README: the main window after an
// import, and each page of the options sheet. Run it on a real X display, e.g. under Xvfb:
//
//     xvfb-run -s "-screen 0 1024x768x24" build/tests/app/app_screenshots docs
//     examples/havranek-utf8.ged
//
// It works on a settings file of its own in a temporary folder and never touches yours.

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

#include "app/options_property_sheet.h"
#include "app/property_page.h"
#include "app/tavorin_dlg.h"
#include "app_test_support.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"

namespace {

// Lets the window settle, then copies what the display shows of it.
bool Capture(QWidget& window, const QString& path) {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(30);
    }
    const QRect frame = window.frameGeometry();
    const QPixmap shot =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(path)) {
        std::fprintf(stderr, "app_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: app_screenshots OUTPUT_FOLDER GEDCOM_FILE...\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    tavorin::TestSettings settings;
    settings.Write("OUTPUT", "Folder", "/home/ann/public_html/family");
    tavorin::ScriptedDialogs dialogs;
    QStringList files;
    for (int i = 2; i < argc; ++i) {
        files << QString::fromLocal8Bit(argv[i]);
    }
    dialogs.fileAnswers.push_back(files);

    tavorin::CTavorinDlg window(settings.Store(), dialogs, [] {
        return std::make_unique<tavorin::FamilyTree>(tavorin::WriteSite);
    });
    window.move(0, 0);
    window.show();
    window.findChild<QPushButton*>("1005")->click();
    if (!dialogs.messages.empty()) {
        std::fprintf(stderr, "app_screenshots: %s\n", qPrintable(dialogs.messages[0].text));
        return 1;
    }
    bool ok = Capture(window, output + "/main-window.png");

    std::unique_ptr<tavorin::OptionsPropertySheet> sheet = window.MakeOptionsSheet();
    sheet->move(0, 0);
    sheet->show();
    const char* const pageNames[tavorin::OptionsPropertySheet::kPageCount] = {
        "ancestors", "descendents", "events-ind", "events-marr",
        "notes",     "links",       "export",     "file-size"};
    for (int tab = 0; tab < tavorin::OptionsPropertySheet::kPageCount; ++tab) {
        sheet->Tabs().setCurrentIndex(tab);
        const QString name = QStringLiteral("/options-%1-%2.png").arg(tab + 1).arg(pageNames[tab]);
        ok = Capture(*sheet, output + name) && ok;
    }
    return ok ? 0 : 1;
}
