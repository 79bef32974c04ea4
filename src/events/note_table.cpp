/*
 * Keeps the process-wide note table as a vector of owned notes and a separately tracked slot
 * count. Get grows and fills slots on demand and raises the count. Find only reads. Clear frees
 * everything.
 */
#include "events/note_table.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace tavorin {

namespace {

struct Table {
    std::vector<std::unique_ptr<Note>> slots;
    std::int64_t slotCount = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

Note& NoteTable::Get(std::int64_t index) {
    if (index < 0) {
        throw std::out_of_range("Invalid note index");
    }
    Table& table = TheTable();
    auto slot = static_cast<std::size_t>(index);
    if (slot >= table.slots.size()) {
        // Resizing moves the unique_ptrs but not the notes they own, so references returned by
        // earlier Get calls stay valid.
        table.slots.resize(slot + 1);
    }
    if (!table.slots[slot]) {
        table.slots[slot] = std::make_unique<Note>();
    }
    if (table.slotCount < index + 1) {
        table.slotCount = index + 1;
    }
    return *table.slots[slot];
}

const Note* NoteTable::Find(std::int64_t index) {
    const Table& table = TheTable();
    if (index < 0 || static_cast<std::size_t>(index) >= table.slots.size()) {
        return nullptr;
    }
    return table.slots[static_cast<std::size_t>(index)].get();
}

std::int64_t NoteTable::GetNoteSlotCount() {
    return TheTable().slotCount;
}

void NoteTable::Clear() {
    Table& table = TheTable();
    table.slots.clear();
    // shrink_to_fit gives back the vector's capacity as well, not just its notes.
    table.slots.shrink_to_fit();
    table.slotCount = 0;
}

}  // namespace tavorin
