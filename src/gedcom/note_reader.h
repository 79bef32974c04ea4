#pragma once

namespace tavorin {

class GedcomReader;
class IdMap;
class Note;
class NoteHolder;

// Reads the reader's current NOTE line (its value already holds its CONC/CONT continuations)
// into `note` as a paragraph, then its subordinate lines: each subordinate NOTE line, with its
// own subordinates, becomes a further paragraph; every other subordinate line is passed over
// with its subtree. Returns with the reader on the first line that is not deeper than the NOTE
// line, or at the end of input.
void ParseNoteRecord(Note& note, GedcomReader& reader);

// Reads the reader's current NOTE line and its subordinate lines into `holder`, and returns
// with the reader past them.
// - A pointer value (@N1@) is mapped through `noteIds` to a note index n, which replaces the
//   holder's note only while that holds no text yet: an earlier pointer whose record is not
//   read yet gives way to a later one; an inline note with text keeps the holder.
// - Inline text is appended as a paragraph to the shared note when a note index is set,
//   otherwise to the inline note (created when missing).
void ParseNote(NoteHolder& holder, IdMap& noteIds, GedcomReader& reader);

}  // namespace tavorin
