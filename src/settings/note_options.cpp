/*
 * Keeps the three note values as file-scope variables behind plain getters and setters;
 * CurrentNoteForm copies all three together for one export.
 */
#include "settings/note_options.h"

namespace tavorin {

namespace {

std::uint16_t wrapNotesAt = 80;
bool wrapNotesEnabled = true;
bool retainNoteFormatting = false;

}  // namespace

NoteForm CurrentNoteForm() {
    return NoteForm{wrapNotesAt, wrapNotesEnabled, retainNoteFormatting};
}

std::uint16_t GetWrapNotesAt() {
    return wrapNotesAt;
}
// Stores any column unchanged, 0 included; no range check happens here.
void SetWrapNotesAt(std::uint16_t column) {
    wrapNotesAt = column;
}

bool GetWrapNotesEnabled() {
    return wrapNotesEnabled;
}
void SetWrapNotesEnabled(bool enabled) {
    wrapNotesEnabled = enabled;
}

bool GetRetainNoteFormatting() {
    return retainNoteFormatting;
}
void SetRetainNoteFormatting(bool retain) {
    retainNoteFormatting = retain;
}

}  // namespace tavorin
