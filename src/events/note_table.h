#pragma once

#include <cstdint>

#include "events/note.h"

namespace tavorin {

// The process-wide table of the NOTE records of every file imported into the tree, indexed
// by note index. Note indices come from the import's note identifier map, whose base is
// GetNoteSlotCount(), so the NOTE records of several files never share an index.
// Get and Clear change the table and belong to the thread that imports (or destroys the
// tree); Find and GetNoteSlotCount only read it, so the export's workers may call them at once
// while nothing changes the table.
class NoteTable {
  public:
    NoteTable() = delete;

    // The note in slot `index`. An empty slot first receives a new, empty note, and the slot
    // count is raised to index + 1 if lower, so reading a note never fails. The reference
    // stays valid until Clear. Throws std::out_of_range for a negative index.
    static Note& Get(std::int64_t index);

    // The note in slot `index`, or null when the slot is empty or out of range; creates nothing.
    static const Note* Find(std::int64_t index);

    // Highest note index in use + 1 (noteSlotCount).
    static std::int64_t GetNoteSlotCount();

    // Destroys every note, empties the table and sets the slot count to 0. Called when the
    // family tree is destroyed.
    static void Clear();
};

}  // namespace tavorin
