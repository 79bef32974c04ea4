#pragma once

#include "settings/event_selection.h"

namespace tavorin {

// Restores every event include flag when a test ends, so tests that switch flags off do not
// leak into each other.
class EventFlagsGuard {
  public:
    EventFlagsGuard() : saved_(GetEventSelection()) {}
    ~EventFlagsGuard() { SetEventSelection(saved_); }
    EventFlagsGuard(const EventFlagsGuard&) = delete;
    EventFlagsGuard& operator=(const EventFlagsGuard&) = delete;

  private:
    EventSelectionValues saved_;
};

}  // namespace tavorin
