#pragma once

#include <cstdint>
#include <memory>

#include "events/note.h"

namespace tavorin {

// The note of one individual, family or event: none, an inline note owned by the holder, or
// the index of a shared NOTE record in the NoteTable. A note index, once set, takes precedence
// over the inline note for good (an index is only taken while the inline note is empty, so
// the inline note is then dropped).
class NoteHolder {
  public:
    NoteHolder() = default;
    ~NoteHolder();
    NoteHolder(NoteHolder&& other) noexcept;
    NoteHolder& operator=(NoteHolder&& other) noexcept;
    NoteHolder(const NoteHolder&) = delete;
    NoteHolder& operator=(const NoteHolder&) = delete;

    // The two reads below only look notes up (NoteTable::Find) and never create one, so once
    // the import is done any number of threads may call them at once.

    // With a note index: whether that note's text is empty (a pointer to a record the file
    // does not contain, or a slot the table does not hold, counts as empty). Otherwise: true
    // when there is no inline note or its text is empty.
    bool IsEmpty() const;

    // The note to write: the table's note when a note index is set (an empty note when the
    // table has no such slot), otherwise the inline note, or an empty note when there is none.
    // Valid while the holder and the table live.
    const Note& GetNote() const;

    // The index of the shared note, or -1 when none.
    std::int64_t GetNoteIndex() const {
        return HasIndex() ? static_cast<std::int64_t>(bits_ >> 1) : -1;
    }
    // The inline note, or null when none (also when a note index is set).
    const Note* GetInlineNote() const { return InlineNote(); }

    // For the GEDCOM reader (ParseNote in src/gedcom), on the import thread only.

    // Makes `index` the holder's note and reserves its slot in the NoteTable; destroys the
    // inline note, which is never consulted once an index is set.
    void SetIndex(std::int64_t index);
    // The note that inline text goes to: the table's note when a note index is set (created
    // in the table when missing), otherwise the inline note, created when missing.
    Note& NoteForText();

  private:
    bool HasIndex() const { return (bits_ & 1) != 0; }
    Note* InlineNote() const { return HasIndex() ? nullptr : reinterpret_cast<Note*>(bits_); }
    void DestroyInlineNote();

    // One word, since every individual, family and event carries a holder: 0 for no note;
    // an odd value for a note index (index * 2 + 1); otherwise the address of the owned
    // inline note (notes are aligned, so that address is even).
    std::uintptr_t bits_ = 0;
};

}  // namespace tavorin
