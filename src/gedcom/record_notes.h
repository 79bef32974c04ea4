#pragma once

#include "events/event_list.h"
#include "events/note_holder.h"

namespace tavorin {

// Whether a record (individual or family) has notes to show: its own note has text, or one
// of its events whose kind is included (`included`, given the event) has a note with text.
template <typename Included>
bool RecordHasNotes(const NoteHolder& note, const EventList& events, Included included) {
    if (!note.IsEmpty()) {
        return true;
    }
    for (const GenEvent& event : events) {
        if (event.HasNote() && included(event)) {
            return true;
        }
    }
    return false;
}

}  // namespace tavorin
