/*
 * Drives the main window's status label, progress bar and three counters during long work; the
 * controls are looked up by object name once, at construction. Each progress or counter update
 * handles the pending window events and reports whether the process-wide quit flag is set. The
 * busy cursor is a count, so nested Begin/End pairs set and restore Qt's override cursor only
 * once, and the destructor lowers any count that is left.
 */
#include "services/qt/window_manager.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "services/text_services.h"

namespace tavorin {
namespace {

// Shared by every window manager in the process. PumpMessages reads it both before and after
// handling events, so a quit requested during that handling is reported at once.
bool quitRequested = false;

template <typename Control>
Control* FindControl(QWidget& window, const char* name) {
    // Searches all descendants of the window for an object of this type with this name.
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        throw std::invalid_argument(std::string("The main window has no control ") + name);
    }
    return control;
}

}  // namespace

bool QuitRequested() {
    return quitRequested;
}
void RequestQuit() {
    quitRequested = true;
}
void ResetQuitRequestForTesting() {
    quitRequested = false;
}

WindowManager::WindowManager(QWidget& mainWindow)
    : WindowManager(mainWindow, SharedTextServices()) {}

WindowManager::WindowManager(QWidget& mainWindow, TextServices& textServices)
    : TextServicesWindowManager(textServices),
      mainWindow_(mainWindow),
      status_(FindControl<QLabel>(mainWindow, "1045")),
      progress_(FindControl<QProgressBar>(mainWindow, "1046")),
      individuals_(FindControl<QLabel>(mainWindow, "1002")),
      families_(FindControl<QLabel>(mainWindow, "1003")),
      sorted_(FindControl<QLabel>(mainWindow, "1035")) {}

WindowManager::~WindowManager() {
    // Brings the count down to zero so that no override cursor pushed by this object stays on the
    // application.
    while (waitCursorCount_ > 0) {
        EndWaitCursor();
    }
}

std::unique_ptr<WindowManager> CreateWindowManager(QWidget& mainWindow) {
    // Goes through the one-argument constructor with the shared text services; a missing control's
    // exception reaches the caller.
    return std::make_unique<WindowManager>(mainWindow);
}

void WindowManager::SetStatusText(std::string_view text) {
    status_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool WindowManager::SetProgress(int position) {
    progress_->setValue(position);
    return PumpMessages();
}

void WindowManager::SetCounter(QLabel& counter, std::uint64_t count) {
    counter.setText(QString::number(count));
    // The result is dropped: only SetProgress tells the caller about a quit.
    PumpMessages();
}

void WindowManager::SetIndividualCount(std::uint64_t count) {
    SetCounter(*individuals_, count);
}
void WindowManager::SetFamilyCount(std::uint64_t count) {
    SetCounter(*families_, count);
}
void WindowManager::SetSortedCount(std::uint64_t count) {
    SetCounter(*sorted_, count);
}

bool WindowManager::PumpMessages() {
    if (quitRequested) {
        return false;
    }
    // The normal cursor shows while the user's clicks are handled; the busy one comes back
    // afterwards only if it was up before.
    const bool lowered = waitCursorCount_ > 0;
    if (lowered) {
        EndWaitCursor();
    }
    QApplication::processEvents(QEventLoop::AllEvents);
    if (lowered) {
        BeginWaitCursor();
    }
    return !quitRequested;
}

void WindowManager::ShowProgress() {
    status_->show();
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->show();
}

void WindowManager::HideProgress() {
    status_->hide();
    progress_->hide();
}

void WindowManager::BeginWaitCursor() {
    // Only the step from 0 to 1 pushes the override cursor, matching the single restore at the
    // step from 1 to 0.
    if (waitCursorCount_++ == 0) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void WindowManager::EndWaitCursor() {
    if (waitCursorCount_ == 0) {
        return;
    }
    if (--waitCursorCount_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

std::uint64_t WindowManager::GetSortedCount() const {
    // Reads only leading digits: "1234 sorted" gives 1234, while "" or "x12" gives 0.
    const QString text = sorted_->text().left(29);
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
    }
    return value;
}

}  // namespace tavorin
