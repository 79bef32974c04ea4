/*
 * Holds one process-wide window-manager pointer: SetCurrentWindowManager stores it without taking
 * ownership, and CurrentWindowManager throws until it is set.
 */
#include "services/current_window_manager.h"

#include <stdexcept>

namespace tavorin {

namespace {

IWindowManager* currentWindowManager = nullptr;

}  // namespace

void SetCurrentWindowManager(IWindowManager& windowManager) {
    currentWindowManager = &windowManager;
}

IWindowManager& CurrentWindowManager() {
    if (currentWindowManager == nullptr) {
        throw std::logic_error("No window manager has been set");
    }
    return *currentWindowManager;
}

}  // namespace tavorin
