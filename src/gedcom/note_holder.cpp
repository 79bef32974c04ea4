#include "gedcom/note_holder.h"

#include <string>

#include "gedcom/gedcom_reader.h"
#include "gedcom/id_map.h"
#include "gedcom/note_table.h"

namespace tavorin {

NoteHolder::~NoteHolder() = default;

bool NoteHolder::IsEmpty() const {
    if (noteIndex_ >= 0) {
        return NoteTable::Get(noteIndex_).Text().empty();
    }
    return !inlineNote_ || inlineNote_->Text().empty();
}

const Note& NoteHolder::GetNote() const {
    if (noteIndex_ >= 0) {
        return NoteTable::Get(noteIndex_);
    }
    if (inlineNote_) {
        return *inlineNote_;
    }
    static const Note kNoNote;
    return kNoNote;
}

void NoteHolder::ParseNote(IdMap& noteIds, GedcomReader& reader) {
    static thread_local std::string identifier;
    if (!reader.ValueAsPointer(identifier)) {
        Note* target = nullptr;
        if (noteIndex_ >= 0) {
            target = &NoteTable::Get(noteIndex_);
        } else {
            if (!inlineNote_) {
                inlineNote_ = std::make_unique<Note>();
            }
            target = inlineNote_.get();
        }
        target->ParseNoteRecord(reader);
        return;
    }
    const int level = reader.Level();
    const std::int64_t index = noteIds.IndexOf(identifier);
    // A pointer replaces the holder's note only while that note has no text yet: records
    // usually follow the pointers to them, so the last pointer wins then, while a record read
    // earlier keeps the first pointer, and inline text keeps the holder.
    bool replace = false;
    if (noteIndex_ >= 0) {
        replace = NoteTable::Get(noteIndex_).Text().empty();
    } else {
        replace = !inlineNote_ || inlineNote_->Text().empty();
    }
    if (replace) {
        noteIndex_ = index;
        // The inline note is never consulted once an index is set, and it is empty here.
        inlineNote_.reset();
        // Reserve the slot now: the next file's note indices start at the table's slot count,
        // and a pointer to a record this file lacks must not come to show a later file's note.
        NoteTable::Get(index);
    }
    reader.SkipDeeperThan(level);
}

}  // namespace tavorin
