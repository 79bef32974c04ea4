#include "pages/note_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "../settings/note_options_guard.h"
#include "events/note.h"

namespace tavorin {
namespace {

struct WrapCase {
    std::uint16_t width;
    std::string text;
    std::string expected;
};

TEST(NoteFormat, WrapTextBreaksAtTheLastFittingWhiteSpace) {
    const WrapCase cases[] = {
        // The first line may hold one byte more than the later ones.
        {10, "aaaa bbbb cccc dddd", "aaaa bbbb\ncccc dddd"},
        {10, "one two three four five six", "one two\nthree\nfour\nfive six"},
        // Exactly W bytes: unchanged; W + 1 bytes with one space: broken there.
        {10, "aaaa bbbbb", "aaaa bbbbb"},
        {10, "aaaaa bbbbb", "aaaaa\nbbbbb"},
        // No white space at all: words are never split.
        {10, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
        // A long word stays whole and is broken at the first white space after it.
        {5, "abcdefghij klm", "abcdefghij\nklm"},
        // Of a run of white space, the last byte becomes the line feed.
        {12, "aaaaa bbbbb  ccccc ddddd", "aaaaa bbbbb \nccccc ddddd"},
        // Existing line feeds restart the count; lines that fit are left alone.
        {10, "short\nline two is long", "short\nline two\nis long"},
        {10, "aaaa\nbbbb\ncccc\ndddd", "aaaa\nbbbb\ncccc\ndddd"},
        // Width 0 breaks at every white space.
        {0, "a b c", "a\nb\nc"},
        // Multi-byte characters count by their bytes and never as white space.
        {10, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9"},
        {4,
         "ab\xC2\xA0"
         "cd ef",
         "ab\xC2\xA0"
         "cd\nef"},
        // A tab or carriage return is white space too.
        {4, "abc\tdef", "abc\ndef"},
        {0, "", ""},
    };
    for (const WrapCase& c : cases) {
        testing::NoteOptionsGuard options(true, true, c.width);
        EXPECT_EQ(WrapText(CurrentNoteForm(), c.text), c.expected)
            << "W = " << c.width << ": " << c.text;
    }
}

TEST(NoteFormat, WrapTextDoesNothingWhenWrappingIsOff) {
    testing::NoteOptionsGuard options(true, false, 10);
    EXPECT_EQ(WrapText(CurrentNoteForm(), "aaaa bbbb cccc dddd"), "aaaa bbbb cccc dddd");
}

TEST(NoteFormat, ParagraphTextMakesEveryLineFeedAParagraphBreak) {
    EXPECT_EQ(ParagraphText("one\ntwo"), "one</P><P>two");
    EXPECT_EQ(ParagraphText("one\n\ntwo\n"), "one</P><P></P><P>two</P><P>");
    EXPECT_EQ(ParagraphText("no breaks"), "no breaks");
    EXPECT_EQ(ParagraphText(""), "");
}

std::string Html(const Note& note) {
    std::ostringstream stream;
    WriteHtml(CurrentNoteForm(), note, stream);
    return stream.str();
}

TEST(NoteFormat, WriteHtmlChoosesTheFormFromTheSettings) {
    const Note note("first line is long enough\n<b>second</b> &amp;");
    {
        testing::NoteOptionsGuard options(false, true, 10);
        EXPECT_EQ(Html(note), "<P>first line is long enough</P><P><b>second</b> &amp;</P>");
    }
    {
        testing::NoteOptionsGuard options(true, false, 10);
        EXPECT_EQ(Html(note), "<PRE>first line is long enough\n<b>second</b> &amp;</PRE>");
    }
    {
        testing::NoteOptionsGuard options(true, true, 10);
        EXPECT_EQ(Html(note), "<PRE>first\nline is\nlong\nenough\n<b>second</b>\n&amp;</PRE>");
    }
    const Note empty;
    {
        testing::NoteOptionsGuard options(false, true, 80);
        EXPECT_EQ(Html(empty), "<P></P>");
    }
    {
        testing::NoteOptionsGuard options(true, true, 80);
        EXPECT_EQ(Html(empty), "<PRE></PRE>");
    }
}

TEST(NoteFormat, AppendHtmlWrapsOnlyTheNotesOwnText) {
    testing::NoteOptionsGuard options(true, true, 10);
    std::string html = "before that is long ";
    AppendHtml(CurrentNoteForm(), Note("aaaa bbbb cccc dddd"), html);
    EXPECT_EQ(html, "before that is long <PRE>aaaa bbbb\ncccc dddd</PRE>");
}

// Notes keep their formatting byte for byte in both forms; other markup is shown as text.
// The form is made before the sanitizer reads it: wrapping counts the stored bytes, and a
// tag cut by a line break is cut by the paragraph tags.
TEST(NoteFormat, NotesKeepFormattingAndShowOtherMarkupAsText) {
    const Note note(
        "<p style=\"text-align: left;\" dir=\"ltr\">Born</p><script>alert(1)</script>\n"
        "<a\nhref=\"javascript:alert(1)\">x</a>");
    {
        testing::NoteOptionsGuard options(false, true, 80);
        EXPECT_EQ(Html(note),
                  "<P><p style=\"text-align: left;\" dir=\"ltr\">Born</p>&lt;script>alert(1)"
                  "&lt;/script></P><P>&lt;a</P><P>href=\"javascript:alert(1)\">x</a></P>");
    }
    {
        testing::NoteOptionsGuard options(true, true, 20);
        EXPECT_EQ(Html(note),
                  "<PRE><p\nstyle=\"text-align:\nleft;\"\ndir=\"ltr\">Born</p>&lt;script>"
                  "alert(1)&lt;/script>\n<a>x</a></PRE>");
    }
}

}  // namespace
}  // namespace tavorin
