#pragma once

#include "events/event_list.h"
#include "events/note_holder.h"

namespace tavorin {

// Whether a record (individual or family) has notes to show: its own note has text, or one
// of its events whose kind is included has a note with text.
inline bool RecordHasNotes(const NoteHolder& note, const EventList& events) {
    if (!note.IsEmpty()) {
        return true;
    }
    for (const GenEvent& event : events) {
        if (event.HasNote() && event.IsIncluded()) {
            return true;
        }
    }
    return false;
}

}  // namespace tavorin
