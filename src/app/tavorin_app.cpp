#include "app/tavorin_app.h"

#include "app/app_icon.h"
#include "app/platform_dialogs.h"
#include "app/tavorin_dlg.h"
#include "gedcom/family_tree.h"
#include "services/version.h"
#include "settings/settings_store.h"

namespace tavorin {

CTavorinApp::CTavorinApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tavorin"));
    setApplicationVersion(QString::fromLatin1(kVersionText));
    setWindowIcon(AppIcon());
}

int CTavorinApp::InitInstance(SettingsStore& store) {
    QtPlatformDialogs dialogs;
    if (!store.LastError().empty()) {
        dialogs.ShowMessage(nullptr, QStringLiteral("Tavorin"),
                            QString::fromStdString(store.LastError()),
                            IPlatformDialogs::MessageIcon::Warning);
    }
    CTavorinDlg dialog(store, dialogs, [] { return std::make_unique<FamilyTree>(); });
    dialog.exec();
    return 0;
}

}  // namespace tavorin
