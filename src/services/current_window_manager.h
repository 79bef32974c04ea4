#pragma once

#include "services/window_manager_interface.h"

namespace tavorin {

// The process-wide window manager through which the import's text reader, the character sets
// and the name reader reach the text services. `FamilyTree::Import` sets it before it reads
// anything and never clears it; the notes-page export sets it as well. The caller keeps
// ownership and must keep the window manager alive while it is current. Null until first set.
inline IWindowManager*& CurrentWindowManagerSlot() noexcept {
    static IWindowManager* current = nullptr;
    return current;
}

inline IWindowManager* CurrentWindowManager() noexcept {
    return CurrentWindowManagerSlot();
}

inline void SetCurrentWindowManager(IWindowManager* windowManager) noexcept {
    CurrentWindowManagerSlot() = windowManager;
}

}  // namespace tavorin
