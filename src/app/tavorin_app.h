#pragma once

#include <QApplication>
#include <QStringList>

namespace tavorin {

class CTavorinDlg;

// The desktop program: shows the main window modally and ends when it closes.
class CTavorinApp final : public QApplication {
    Q_OBJECT
  public:
    CTavorinApp(int& argc, char** argv);

    // Reads the GEDCOM files of the command line (see window_arguments.h), makes the settings
    // store and the main window on it, runs the window and returns the program's exit code.
    int InitInstance();
};

// Shows `window`, imports `files` (absolute paths) into it once it is on screen, as its Import
// command would, and returns when the window closes.
void RunMainWindow(CTavorinDlg& window, const QStringList& files);

}  // namespace tavorin
