#pragma once

#include <cstdint>
#include <memory>

#include "gedcom/note.h"

namespace tavorin {

class GedcomReader;
class IdMap;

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

    // With a note index: whether that note's text is empty (a pointer to a record the file
    // does not contain counts as empty). Otherwise: true when there is no inline note or its
    // text is empty.
    bool IsEmpty() const;

    // The note to write: the table's note when a note index is set, otherwise the inline
    // note, or an empty note when there is none. Valid while the holder and the table live.
    const Note& GetNote() const;

    // The index of the shared note, or -1 when none.
    std::int64_t GetNoteIndex() const {
        return HasIndex() ? static_cast<std::int64_t>(bits_ >> 1) : -1;
    }
    // The inline note, or null when none (also when a note index is set).
    const Note* GetInlineNote() const { return InlineNote(); }

    // Reads the reader's current NOTE line and its subordinate lines, and returns with the
    // reader past them.
    // - A pointer value (@N1@) is mapped through `noteIds` to a note index n, which replaces
    //   the holder's note only while that holds no text yet: an earlier pointer whose record
    //   is not read yet gives way to a later one; an inline note with text keeps the holder.
    // - Inline text is appended as a paragraph to the shared note when a note index is set,
    //   otherwise to the inline note (created when missing).
    void ParseNote(IdMap& noteIds, GedcomReader& reader);

  private:
    bool HasIndex() const { return (bits_ & 1) != 0; }
    Note* InlineNote() const { return HasIndex() ? nullptr : reinterpret_cast<Note*>(bits_); }
    // Makes `index` the holder's note; destroys the inline note, which is never consulted
    // once an index is set.
    void SetIndex(std::int64_t index);
    void DestroyInlineNote();

    // One word, since every individual, family and event carries a holder: 0 for no note;
    // an odd value for a note index (index * 2 + 1); otherwise the address of the owned
    // inline note (notes are aligned, so that address is even).
    std::uintptr_t bits_ = 0;
};

}  // namespace tavorin
