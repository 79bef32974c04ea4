#pragma once

// The window manager of the desktop program: progress, status and the three counters go to the
// main window's controls, every update keeps the window responsive by handling its pending
// events, and the text services are the shared ones that every window manager uses.

#include <cstdint>
#include <memory>
#include <string_view>

#include "services/text_services_window_manager.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace tavorin {

class WindowManager final : public TextServicesWindowManager {
  public:
    // Binds to the controls of `mainWindow` found by their object names: the status label
    // "1045", the progress bar "1046" and the counters "1002" (individuals), "1003" (families)
    // and "1035" (sorted). The window and its controls are not owned and must outlive this.
    // Throws std::invalid_argument naming the first control that is missing. The text
    // services are SharedTextServices(), or `textServices`, which must outlive this.
    explicit WindowManager(QWidget& mainWindow);
    WindowManager(QWidget& mainWindow, TextServices& textServices);
    ~WindowManager() override;

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    void SetStatusText(std::string_view text) override;
    bool SetProgress(int position) override;
    void SetIndividualCount(std::uint64_t count) override;
    void SetFamilyCount(std::uint64_t count) override;
    void SetSortedCount(std::uint64_t count) override;

    // Shows the status label and the progress bar at position 0 of 0..100.
    void ShowProgress();
    // Hides the status label and the progress bar.
    void HideProgress();
    // Raise and lower the busy-cursor count; the busy cursor shows while it is above zero.
    // Lowering at zero does nothing.
    void BeginWaitCursor();
    void EndWaitCursor();
    int WaitCursorCount() const { return waitCursorCount_; }
    // The number shown in the sorted counter: its leading decimal digits, 0 when none.
    std::uint64_t GetSortedCount() const;

  private:
    void SetCounter(QLabel& counter, std::uint64_t count);
    // Handles the window's pending events with the normal cursor showing. False once the user
    // has asked to quit; from then on nothing is handled.
    bool PumpMessages();

    QWidget& mainWindow_;
    QLabel* status_;
    QProgressBar* progress_;
    QLabel* individuals_;
    QLabel* families_;
    QLabel* sorted_;
    int waitCursorCount_ = 0;
};

// Makes the window manager of `mainWindow` (see the constructor); the caller is its only owner.
std::unique_ptr<WindowManager> CreateWindowManager(QWidget& mainWindow);

// Set once the user has asked the program to end while work was running; never cleared. Work
// that can stop should stop once it is set (SetProgress then returns false).
bool QuitRequested();
// Records the user's request to end the program.
void RequestQuit();
// Clears the request again; for tests, which run many windows in one process.
void ResetQuitRequestForTesting();

}  // namespace tavorin
