#include "gedcom/note_reader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "events/note.h"
#include "events/note_holder.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/id_map.h"

namespace tavorin {

void ParseNoteRecord(Note& note, GedcomReader& reader) {
    int open = reader.Level();
    note.AppendParagraph(reader.Value());
    reader.Advance();
    // Nested NOTE lines are read with an explicit stack of the levels still open rather than
    // by recursion, so that a file of deeply nested NOTE lines cannot exhaust the call stack.
    std::vector<int> enclosing;
    while (!reader.AtEnd()) {
        if (reader.Level() > open) {
            if (reader.Tag() == TagCode::kNote) {
                enclosing.push_back(open);
                open = reader.Level();
                note.AppendParagraph(reader.Value());
                reader.Advance();
            } else {
                // SOUR, REFN, CHAN and the like are passed over with their subtrees.
                reader.SkipDeeperThan(open + 1);
            }
        } else if (!enclosing.empty()) {
            open = enclosing.back();
            enclosing.pop_back();
        } else {
            break;
        }
    }
}

void ParseNote(NoteHolder& holder, IdMap& noteIds, GedcomReader& reader) {
    static thread_local std::string identifier;
    if (!reader.ValueAsPointer(identifier)) {
        ParseNoteRecord(holder.NoteForText(), reader);
        return;
    }
    const int level = reader.Level();
    const std::int64_t index = noteIds.IndexOf(identifier);
    // A pointer replaces the holder's note only while that note has no text yet: records
    // usually follow the pointers to them, so the last pointer wins then, while a record read
    // earlier keeps the first pointer, and inline text keeps the holder.
    if (holder.IsEmpty()) {
        holder.SetIndex(index);
    }
    reader.SkipDeeperThan(level);
}

}  // namespace tavorin
