/*
 * Test helper that sets note formatting, note wrapping and the wrap column for one scope. It saves
 * the earlier three values in its initializer list and restores them in its destructor.
 */
#pragma once

#include <cstdint>

#include "settings/note_options.h"

namespace tavorin::testing {

// Sets the three note values for one test and restores the earlier ones afterwards.
class NoteOptionsGuard {
  public:
    NoteOptionsGuard(bool retainFormatting, bool wrapEnabled, std::uint16_t wrapAt)
        : retain_(GetRetainNoteFormatting()),
          enabled_(GetWrapNotesEnabled()),
          at_(GetWrapNotesAt()) {
        SetRetainNoteFormatting(retainFormatting);
        SetWrapNotesEnabled(wrapEnabled);
        SetWrapNotesAt(wrapAt);
    }
    ~NoteOptionsGuard() {
        SetRetainNoteFormatting(retain_);
        SetWrapNotesEnabled(enabled_);
        SetWrapNotesAt(at_);
    }
    // Copies are deleted so that the saved values are restored exactly once.
    NoteOptionsGuard(const NoteOptionsGuard&) = delete;
    NoteOptionsGuard& operator=(const NoteOptionsGuard&) = delete;

  private:
    bool retain_;
    bool enabled_;
    std::uint16_t at_;
};

}  // namespace tavorin::testing
