#include "app/tavorin_app.h"

#include <QTimer>
#include <iostream>

#include "app/app_icon.h"
#include "app/platform_dialogs.h"
#include "app/tavorin_dlg.h"
#include "app/window_arguments.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/version.h"
#include "settings/settings_store.h"

namespace tavorin {

CTavorinApp::CTavorinApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tavorin"));
    setApplicationVersion(QString::fromLatin1(kVersionText));
    setWindowIcon(AppIcon());
}

int CTavorinApp::InitInstance() {
    WindowArguments arguments;
    if (auto exit = ParseWindowArguments(QCoreApplication::arguments(), arguments, std::cerr)) {
        return *exit;
    }
    // The settings file is found, and carried over from the older location, before any window
    // exists (and only once the command line is known to be right).
    SettingsStore store;
    QtPlatformDialogs dialogs;
    if (!store.LastError().empty()) {
        dialogs.ShowMessage(nullptr, QStringLiteral("Tavorin"),
                            QString::fromStdString(store.LastError()),
                            IPlatformDialogs::MessageIcon::Warning);
    }
    CTavorinDlg dialog(store, dialogs, [] { return std::make_unique<FamilyTree>(WriteSite); });
    RunMainWindow(dialog, arguments.files);
    return 0;
}

void RunMainWindow(CTavorinDlg& window, const QStringList& files) {
    window.show();
    if (!files.isEmpty()) {
        // Queued, so that the window is drawn before the first file is read.
        QTimer::singleShot(0, &window, [&window, files] { window.ImportFiles(files); });
    }
    window.exec();
}

}  // namespace tavorin
