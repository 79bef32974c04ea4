/*
 * Tests for notes: joining paragraphs in a Note, growing and clearing the static NoteTable, moving
 * NoteHolder, and how the fixture's Import hands NOTE lines to ParseNote and ParseNoteRecord.
 * NoteTable is shared global state, so the fixture clears it before and after each test. Each
 * Import builds a fresh IdMap from the table's current slot count. Holders land in holders_ in
 * INDI order, and NoteText reads the resulting text back. One test runs Import twice to check that
 * a pointer from the first file finds no record from the second.
 */
#include "events/note.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/note_holder.h"
#include "events/note_table.h"
#include "gedcom/id_map.h"
#include "gedcom/note_reader.h"
#include "gedcom_fixture.h"

namespace tavorin {
namespace {

using testing::ReaderOver;

// Reads records the way the import does for notes: the NOTE lines directly below a level-0
// INDI line go to that record's holder (one holder per INDI record, in file order), level-0
// NOTE records with an identifier go to the note table, everything else is skipped.
class Notes : public ::testing::Test {
  protected:
    // Clearing in both places keeps notes left by a failed or non-fixture test out of the next
    // one.
    void SetUp() override { NoteTable::Clear(); }
    void TearDown() override { NoteTable::Clear(); }

    void Import(std::string_view records) {
        std::unique_ptr<GedcomReader> reader = ReaderOver(records);
        IdMap noteIds(NoteTable::GetNoteSlotCount());
        // Each pass leaves the reader on the next line still to be handled, so nested loops never
        // run past AtEnd.
        while (!reader->AtEnd()) {
            if (reader->Tag() == TagCode::kIndi) {
                // The reference is used only for this INDI record, before the next emplace_back
                // can reallocate holders_.
                NoteHolder& holder = holders_.emplace_back();
                reader->Advance();
                // Stops at the next level-0 line, which the outer loop then dispatches.
                while (!reader->AtEnd() && reader->Level() > 0) {
                    if (reader->Tag() == TagCode::kNote) {
                        ParseNote(holder, noteIds, *reader);
                    } else {
                        // Non-NOTE facts such as SEX are skipped together with their subordinate
                        // lines.
                        reader->SkipDeeperThan(1);
                    }
                }
            } else if (reader->Tag() == TagCode::kNote && !reader->Id().empty()) {
                // Get creates the table slot when needed, so a record read after its pointer still
                // fills the slot the pointer chose.
                ParseNoteRecord(NoteTable::Get(noteIds.IndexOf(reader->Id())), *reader);
            } else {
                reader->SkipSubtree();
            }
        }
    }

    // Uses at, so asking for a holder the import did not create throws instead of reading past the
    // vector.
    const std::string& NoteText(std::size_t holder) const {
        return holders_.at(holder).GetNote().Text();
    }

    std::vector<NoteHolder> holders_;
};

// An empty paragraph on an empty note adds nothing, but after text it still adds a separator:
// "one" + "\n\n" + "" + "\n\n" + "two".
TEST(Note, AppendParagraphSeparatesParagraphsEvenWhenEmpty) {
    Note note;
    note.AppendParagraph("");
    EXPECT_EQ(note.Text(), "");
    note.AppendParagraph("one");
    EXPECT_EQ(note.Text(), "one");
    note.AppendParagraph("");
    note.AppendParagraph("two");
    EXPECT_EQ(note.Text(), "one\n\n\n\ntwo");
}

// Get(4) raises the slot count to index + 1 = 5. Find never creates a note, so slot 1 stays null
// even though it is within the count.
TEST(NoteTable, GetCreatesEmptyNotesAndRaisesSlotCount) {
    NoteTable::Clear();
    EXPECT_EQ(NoteTable::GetNoteSlotCount(), 0);
    EXPECT_EQ(NoteTable::Find(4), nullptr);
    EXPECT_EQ(NoteTable::Get(4).Text(), "");
    EXPECT_EQ(NoteTable::GetNoteSlotCount(), 5);
    EXPECT_EQ(NoteTable::Find(4), &NoteTable::Get(4));
    EXPECT_EQ(NoteTable::Find(1), nullptr);
    NoteTable::Get(2);
    EXPECT_EQ(NoteTable::GetNoteSlotCount(), 5);
    EXPECT_THROW(NoteTable::Get(-1), std::out_of_range);
    NoteTable::Clear();
    EXPECT_EQ(NoteTable::GetNoteSlotCount(), 0);
    EXPECT_EQ(NoteTable::Find(4), nullptr);
}

TEST_F(Notes, MovedHolderTakesItsNoteAlong) {
    Import("0 @I1@ INDI\n1 NOTE mine\n0 @I2@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE shared\n");
    NoteHolder inlineHolder(std::move(holders_[0]));
    NoteHolder indexHolder;
    indexHolder = std::move(holders_[1]);
    EXPECT_TRUE(holders_[0].IsEmpty());
    EXPECT_EQ(holders_[0].GetInlineNote(), nullptr);
    EXPECT_EQ(holders_[1].GetNoteIndex(), -1);
    EXPECT_EQ(inlineHolder.GetNote().Text(), "mine");
    EXPECT_EQ(indexHolder.GetNote().Text(), "shared");
    inlineHolder = std::move(indexHolder);
    EXPECT_EQ(inlineHolder.GetNote().Text(), "shared");
    // The holder is expected to be a single pointer-sized word, whether it holds an inline note or
    // a table index.
    EXPECT_EQ(sizeof(NoteHolder), sizeof(void*));
}

TEST_F(Notes, ContinuationLineBecomesLineBreak) {
    Import("0 @I1@ INDI\n1 NOTE first line\n2 CONT second line\n");
    EXPECT_EQ(NoteText(0), "first line\nsecond line");
    EXPECT_FALSE(holders_[0].IsEmpty());
    EXPECT_EQ(holders_[0].GetNoteIndex(), -1);
}

TEST_F(Notes, TwoInlineNotesBecomeTwoParagraphs) {
    Import("0 @I1@ INDI\n1 NOTE first\n1 SEX M\n1 NOTE second\n2 SOUR @S1@\n");
    EXPECT_EQ(NoteText(0), "first\n\nsecond");
}

TEST_F(Notes, PointerBeforeRecordGetsRecordText) {
    // The CONC value " goes on" keeps its leading space and is joined with no separator.
    Import("0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE shared text\n1 CONC  goes on\n");
    EXPECT_EQ(NoteText(0), "shared text goes on");
    EXPECT_EQ(holders_[0].GetNoteIndex(), 0);
}

// When both records come later, the second pointer wins. When both were read first (next test),
// the first one stays.
TEST_F(Notes, OfTwoPointersToLaterRecordsTheLastWins) {
    Import("0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n0 @N1@ NOTE one\n0 @N2@ NOTE two\n");
    EXPECT_EQ(NoteText(0), "two");
}

TEST_F(Notes, PointerToRecordAlreadyReadIsKept) {
    Import("0 @N1@ NOTE one\n0 @N2@ NOTE two\n0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n");
    EXPECT_EQ(NoteText(0), "one");
}

TEST_F(Notes, InlineNoteWithTextKeepsHolderAgainstPointer) {
    Import("0 @I1@ INDI\n1 NOTE mine\n1 NOTE @N1@\n0 @N1@ NOTE shared\n");
    EXPECT_EQ(NoteText(0), "mine");
    EXPECT_EQ(holders_[0].GetNoteIndex(), -1);
}

TEST_F(Notes, EmptyInlineNoteGivesWayToPointer) {
    Import("0 @I1@ INDI\n1 NOTE\n1 NOTE @N1@\n0 @N1@ NOTE shared\n");
    EXPECT_EQ(NoteText(0), "shared");
}

// Inline text after a pointer is written into the shared note, so both holders that point to @N1@
// see it ahead of the record's own text.
TEST_F(Notes, InlineTextAfterPointerGoesIntoSharedNoteBeforeRecordText) {
    Import(
        "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE added\n0 @I2@ INDI\n1 NOTE @N1@\n"
        "0 @N1@ NOTE record\n");
    EXPECT_EQ(NoteText(0), "added\n\nrecord");
    EXPECT_EQ(NoteText(1), "added\n\nrecord");
}

TEST_F(Notes, PointerToMissingRecordCountsAsEmpty) {
    Import("0 @I1@ INDI\n1 NOTE @N9@\n0 @I2@ INDI\n");
    EXPECT_TRUE(holders_[0].IsEmpty());
    EXPECT_EQ(NoteText(0), "");
    EXPECT_TRUE(holders_[1].IsEmpty());
}

TEST_F(Notes, DanglingPointerDoesNotShowNoteOfNextFile) {
    Import("0 @I1@ INDI\n1 NOTE @N9@\n");
    Import("0 @N1@ NOTE second file\n0 @I1@ INDI\n1 NOTE @N1@\n");
    EXPECT_TRUE(holders_[0].IsEmpty());
    EXPECT_EQ(NoteText(1), "second file");
}

// NOTE lines at any depth under the record become paragraphs, except one under SOUR. CONT still
// breaks a line, and CHAN subtrees are skipped.
TEST_F(Notes, SubordinateNoteLinesOfRecordBecomeParagraphsInOrder) {
    Import(
        "0 @N1@ NOTE top\n1 SOUR @S1@\n2 NOTE not this\n1 NOTE second\n2 CONT line\n"
        "2 NOTE nested\n3 CHAN\n1 NOTE third\n1 CHAN\n2 DATE 1 JAN 2000\n"
        "0 @I1@ INDI\n1 NOTE @N1@\n");
    EXPECT_EQ(NoteText(0), "top\n\nsecond\nline\n\nnested\n\nthird");
}

TEST_F(Notes, RecordWhoseIdentifierRepeatsIsReadTwice) {
    Import("0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE one\n0 @N1@ NOTE two\n");
    EXPECT_EQ(NoteText(0), "one\n\ntwo");
}

// 200000 nesting levels would overflow a recursive parser. The expected size is "a" plus "\n\nx"
// per level: 1 + 200000 × 3 = 600001.
TEST_F(Notes, DeeplyNestedNoteLinesDoNotExhaustTheStack) {
    std::string records = "0 @N1@ NOTE a\n";
    for (int level = 1; level <= 200000; ++level) {
        records += std::to_string(level) + " NOTE x\n";
    }
    records += "0 @I1@ INDI\n1 NOTE @N1@\n";
    Import(records);
    EXPECT_EQ(NoteText(0).size(), 1 + 200000 * 3u);
}

}  // namespace
}  // namespace tavorin
