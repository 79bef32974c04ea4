#pragma once

#include "services/window_manager_interface.h"

namespace tavorin {

// The process-wide window manager through which the import (character sets, name reading and
// comparison) and the notes export reach the text services. Import sets it before it reads
// anything and it is never cleared, so it stays set after the import; the window manager must
// therefore outlive every later use. Single-threaded.
void SetCurrentWindowManager(IWindowManager& windowManager);

// The window manager last set. Throws std::logic_error "No window manager has been set" when
// none has been set yet.
IWindowManager& CurrentWindowManager();

}  // namespace tavorin
