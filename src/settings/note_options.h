#pragma once

// The three program-wide values that decide how a note is written into a page: pre-formatted
// (and then possibly wrapped) or one paragraph per line. The settings loader sets them at
// start-up and the options sheet changes them; until then they hold the initial values noted
// below. Used from the user-interface thread only.

#include <cstdint>

namespace tavorin {

// The note values of one export, copied together (ExportSettings).
struct NoteForm {
    std::uint16_t wrapAt = 80;      // wrap column of pre-formatted notes, in bytes
    bool wrapEnabled = true;        // pre-formatted notes are wrapped at all
    bool retainFormatting = false;  // pre-formatted (true) or one paragraph per line (false)
};

// The program-wide values below as they are now.
NoteForm CurrentNoteForm();

// Wrap column for pre-formatted notes, in bytes. Initially 80.
std::uint16_t GetWrapNotesAt();
void SetWrapNotesAt(std::uint16_t column);

// Whether pre-formatted notes are wrapped at all. Initially true.
bool GetWrapNotesEnabled();
void SetWrapNotesEnabled(bool enabled);

// True: notes are written pre-formatted; false: one paragraph per line. Initially false.
bool GetRetainNoteFormatting();
void SetRetainNoteFormatting(bool retain);

}  // namespace tavorin
