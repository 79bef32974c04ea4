// Not a test: times Import and Export through the real window, with its counters, progress and
// event handling, so that the cost of the window can be compared with the command line's run
// on the same file:
//
//     build/bench/tree_import_bench --individuals 200000 --keep /tmp/t200k.ged
//     QT_QPA_PLATFORM=offscreen build/tests/app/app_window_bench /tmp/t200k.ged /tmp/site
//
// It works on a settings file of its own in a temporary folder and never touches yours.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <cstdio>

#include "app/tavorin_dlg.h"
#include "app_test_support.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: app_window_bench GEDCOM_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    tavorin::TestSettings settings;
    tavorin::ScriptedDialogs dialogs;
    dialogs.fileAnswers.push_back({QString::fromLocal8Bit(argv[1])});
    tavorin::CTavorinDlg window(settings.Store(), dialogs, [] {
        return std::make_unique<tavorin::FamilyTree>(tavorin::WriteSite);
    });
    window.Settings().Export.Folder = argv[2];
    window.show();

    QElapsedTimer timer;
    timer.start();
    window.findChild<QPushButton*>("1005")->click();
    const double importSeconds = timer.elapsed() / 1000.0;
    timer.restart();
    window.findChild<QPushButton*>("1009")->click();
    const double exportSeconds = timer.elapsed() / 1000.0;

    std::printf("individuals %s, families %s\n",
                qPrintable(window.findChild<QLabel*>("1002")->text()),
                qPrintable(window.findChild<QLabel*>("1003")->text()));
    std::printf("import %.2f s, export %.2f s, total %.2f s\n", importSeconds, exportSeconds,
                importSeconds + exportSeconds);
    for (const auto& message : dialogs.messages) {
        std::printf("%s: %s\n", qPrintable(message.caption), qPrintable(message.text));
    }
    return 0;
}
