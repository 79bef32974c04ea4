#pragma once

// The HTML form of a note on the notes and relationship-notes pages, steered by a NoteForm
// (note_options.h), the export's copy of the note values: pre-formatted text ("<PRE>" ...
// "</PRE>", long lines wrapped at `wrapAt` when `wrapEnabled`) when `retainFormatting`,
// otherwise one paragraph per line ("<P>" ... "</P>"). Note text goes through the markup
// sanitizer (services/markup_sanitizer.h), so text without "<" is written as stored. Nothing
// here reads a program-wide value: export workers may call these at once.

#include <iosfwd>
#include <string>
#include <string_view>

#include "settings/note_options.h"

namespace tavorin {

class Note;

// Writes `note` in its form to `stream`; nothing before or after the form's own tags, so an
// empty note still gives "<PRE></PRE>" or "<P></P>" (callers decide whether a note is shown).
// Stream failures propagate as the stream raises them.
void WriteHtml(const NoteForm& form, const Note& note, std::ostream& stream);
// The same, appended to `html`.
void AppendHtml(const NoteForm& form, const Note& note, std::string& html);

// The wrapping of the pre-formatted form, with the column and switch of `form`.
// Breaks replace one white-space byte by a line feed; nothing else changes. Lengths count
// bytes from the previous line feed (the first line from the first byte, so it may hold one
// byte more); words are never split; bytes from 0x80 up never count as white space.
std::string WrapText(const NoteForm& form, std::string_view text);
// WrapText on `text` itself.
void WrapTextInPlace(const NoteForm& form, std::string& text);

// The line-to-paragraph step of the paragraph form: every line feed becomes "</P><P>".
std::string ParagraphText(std::string_view text);
// The same, appended to `html`.
void AppendParagraphText(std::string_view text, std::string& html);

}  // namespace tavorin
