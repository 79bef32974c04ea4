#include "gedcom/note_holder.h"

#include <cstdint>
#include <memory>
#include <string>

#include "gedcom/gedcom_reader.h"
#include "gedcom/id_map.h"
#include "gedcom/note_table.h"

namespace tavorin {

static_assert(sizeof(std::uintptr_t) == sizeof(std::int64_t) && alignof(Note) % 2 == 0,
              "NoteHolder packs an index or an even address into one word");

NoteHolder::~NoteHolder() {
    DestroyInlineNote();
}

NoteHolder::NoteHolder(NoteHolder&& other) noexcept : bits_(other.bits_) {
    other.bits_ = 0;
}

NoteHolder& NoteHolder::operator=(NoteHolder&& other) noexcept {
    if (this != &other) {
        DestroyInlineNote();
        bits_ = other.bits_;
        other.bits_ = 0;
    }
    return *this;
}

void NoteHolder::DestroyInlineNote() {
    // The holder owns the inline note: adopting it destroys it.
    std::unique_ptr<Note> owned(InlineNote());
    if (owned) {
        bits_ = 0;
    }
}

void NoteHolder::SetIndex(std::int64_t index) {
    DestroyInlineNote();
    bits_ = (static_cast<std::uintptr_t>(index) << 1) | 1;
}

bool NoteHolder::IsEmpty() const {
    if (HasIndex()) {
        return NoteTable::Get(GetNoteIndex()).Text().empty();
    }
    const Note* inlineNote = InlineNote();
    return inlineNote == nullptr || inlineNote->Text().empty();
}

const Note& NoteHolder::GetNote() const {
    if (HasIndex()) {
        return NoteTable::Get(GetNoteIndex());
    }
    if (const Note* inlineNote = InlineNote()) {
        return *inlineNote;
    }
    static const Note kNoNote;
    return kNoNote;
}

void NoteHolder::ParseNote(IdMap& noteIds, GedcomReader& reader) {
    static thread_local std::string identifier;
    if (!reader.ValueAsPointer(identifier)) {
        Note* target = nullptr;
        if (HasIndex()) {
            target = &NoteTable::Get(GetNoteIndex());
        } else {
            target = InlineNote();
            if (target == nullptr) {
                target = std::make_unique<Note>().release();
                bits_ = reinterpret_cast<std::uintptr_t>(target);
            }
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
    if (HasIndex()) {
        replace = NoteTable::Get(GetNoteIndex()).Text().empty();
    } else {
        const Note* inlineNote = InlineNote();
        replace = inlineNote == nullptr || inlineNote->Text().empty();
    }
    if (replace) {
        SetIndex(index);
        // Reserve the slot now: the next file's note indices start at the table's slot count,
        // and a pointer to a record this file lacks must not come to show a later file's note.
        NoteTable::Get(index);
    }
    reader.SkipDeeperThan(level);
}

}  // namespace tavorin
