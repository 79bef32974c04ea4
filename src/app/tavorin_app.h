#pragma once

#include <QApplication>

namespace tavorin {

class SettingsStore;

// The desktop program: shows the main window modally and ends when it closes.
class CTavorinApp final : public QApplication {
    Q_OBJECT
  public:
    CTavorinApp(int& argc, char** argv);

    // Makes the main window on `store`, runs it and returns the program's exit code.
    int InitInstance(SettingsStore& store);
};

}  // namespace tavorin
