#include "events/note_holder.h"

#include <cstdint>
#include <memory>

#include "events/note_table.h"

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
    // Reserve the slot now: the next file's note indices start at the table's slot count,
    // and a pointer to a record this file lacks must not come to show a later file's note.
    NoteTable::Get(index);
    DestroyInlineNote();
    bits_ = (static_cast<std::uintptr_t>(index) << 1) | 1;
}

Note& NoteHolder::NoteForText() {
    if (HasIndex()) {
        return NoteTable::Get(GetNoteIndex());
    }
    Note* inlineNote = InlineNote();
    if (inlineNote == nullptr) {
        inlineNote = std::make_unique<Note>().release();
        bits_ = reinterpret_cast<std::uintptr_t>(inlineNote);
    }
    return *inlineNote;
}

bool NoteHolder::IsEmpty() const {
    if (HasIndex()) {
        const Note* shared = NoteTable::Find(GetNoteIndex());
        return shared == nullptr || shared->Text().empty();
    }
    const Note* inlineNote = InlineNote();
    return inlineNote == nullptr || inlineNote->Text().empty();
}

const Note& NoteHolder::GetNote() const {
    static const Note kNoNote;
    if (HasIndex()) {
        const Note* shared = NoteTable::Find(GetNoteIndex());
        return shared != nullptr ? *shared : kNoNote;
    }
    if (const Note* inlineNote = InlineNote()) {
        return *inlineNote;
    }
    return kNoNote;
}

}  // namespace tavorin
