/*
 * Tests ParseEvent, which reads the sub-lines beneath an event line into an event and stops at the
 * first line on the event's level or above. The fixture builds a reader over the given text, steps
 * onto the event line, parses, and then reports via NextLine where the reader stopped. Cases cover
 * verbatim date and place, later lines replacing earlier ones, witnesses, notes, causes, TYPE
 * labels, and an event that already holds data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "events/event_kinds.h"
#include "events/note_table.h"
#include "gedcom/event_reader.h"
#include "gedcom/id_map.h"
#include "gedcom_fixture.h"

namespace tavorin {
namespace {

using testing::ReaderOver;

// Reads the event whose line is the first line after "0 @I1@ INDI" in `records`, and leaves
// the reader where ParseEvent left it.
class EventParse : public ::testing::Test {
  protected:
    // NoteTable is reached through static calls, so its contents outlive a test; clearing it on
    // both sides keeps notes from leaking between tests.
    void SetUp() override { NoteTable::Clear(); }
    void TearDown() override { NoteTable::Clear(); }

    template <typename Event>
    void Read(Event& event, std::string_view records) {
        reader_ = ReaderOver(records);
        reader_->Advance();  // onto the event line
        ParseEvent(event, noteIds_, *reader_);
    }

    // Reports the reader's current line as level and value, or "(end)" when input is used up. For
    // "1 DEAT next" it gives "1 next", since Value is the text after the tag.
    std::string NextLine() const {
        if (reader_->AtEnd()) {
            return "(end)";
        }
        return std::to_string(reader_->Level()) + " " + reader_->Value();
    }

    IdMap noteIds_{0};
    std::unique_ptr<GedcomReader> reader_;
};

TEST_F(EventParse, EventWithoutSubLinesIsBlank) {
    BirthEvent event;
    Read(event, "0 @I1@ INDI\n1 BIRT\n1 DEAT next\n");
    EXPECT_EQ(event.GetDate(), "");
    EXPECT_EQ(event.GetPlace(), "");
    EXPECT_FALSE(event.HasNote());
    EXPECT_EQ(event.GetWitnessCount(), 0u);
    // The sibling DEAT line is left as the current line for the caller to handle.
    EXPECT_EQ(NextLine(), "1 next");
}

TEST_F(EventParse, ReadsDateAndPlaceVerbatimAndSkipsTheirSubordinates) {
    BirthEvent event;
    Read(event,
         "0 @I1@ INDI\n1 BIRTH\n2 DATE  ABT 1 JAN 1900 \n3 SOUR @S1@\n4 PAGE 12\n"
         "2 PLACE Leeds, <b>Yorkshire</b>\n2 SOUR @S2@\n3 DATE 1999\n0 @I2@ INDI next\n");
    // Only the single space after the tag is dropped, so the date keeps its leading and trailing
    // spaces. The long forms BIRTH and PLACE are accepted like BIRT and PLAC.
    EXPECT_EQ(event.GetDate(), " ABT 1 JAN 1900 ");
    EXPECT_EQ(event.GetPlace(), "Leeds, <b>Yorkshire</b>");
    // The SOUR and PAGE lines under DATE, and the whole SOUR subtree, are skipped; parsing stops
    // on the level-0 line.
    EXPECT_EQ(NextLine(), "0 next");
}

TEST_F(EventParse, LaterDateAndPlaceReplaceEarlierOnes) {
    BirthEvent event;
    Read(event, "0 @I1@ INDI\n1 BIRT\n2 DATE 1900\n2 PLAC A\n2 DATE 1901\n2 PLAC B\n");
    EXPECT_EQ(event.GetDate(), "1901");
    EXPECT_EQ(event.GetPlace(), "B");
    EXPECT_EQ(NextLine(), "(end)");
}

TEST_F(EventParse, WitnessSkipsOnlyItsFirstSubordinateLine) {
    BirthEvent event;
    Read(event,
         "0 @I1@ INDI\n1 BIRT\n2 _WITN Ann Smith\n3 DATE 1800\n4 NOTE deep\n2 _WITNESS\n"
         "2 _WITN Bob\n3 RELA godfather\n3 DATE 1850\n3 PLAC Leeds\n1 DEAT next\n");
    // An empty _WITNESS line still counts as a witness, so there are three.
    ASSERT_EQ(event.GetWitnessCount(), 3u);
    EXPECT_EQ(event.GetWitness(0), "Ann Smith");
    EXPECT_EQ(event.GetWitness(1), "");
    EXPECT_EQ(event.GetWitness(2), "Bob");
    // The second line below Bob's _WITN is read as if it belonged to the event.
    EXPECT_EQ(event.GetDate(), "1850");
    EXPECT_EQ(event.GetPlace(), "Leeds");
    EXPECT_EQ(NextLine(), "1 next");
}

TEST_F(EventParse, NoteUnderEventGoesToItsHolder) {
    MarriageEvent event;
    Read(event, "0 @I1@ INDI\n1 MARR\n2 NOTE Church\n3 CONT wedding\n2 NOTE Rainy\n");
    EXPECT_TRUE(event.HasNote());
    // Two NOTE lines are joined with a blank line between them, and CONT continues a note on a new
    // line.
    EXPECT_EQ(event.GetNote().GetNote().Text(), "Church\nwedding\n\nRainy");
}

TEST_F(EventParse, DeathTakesLastCause) {
    DiedEvent event;
    Read(event,
         "0 @I1@ INDI\n1 DEAT Y\n2 CAUS Fever\n3 NOTE about it\n2 CAUSE Old age\n2 DATE 1970\n");
    // The long tag CAUSE replaces the earlier cause, and the NOTE under the first cause is
    // skipped.
    EXPECT_EQ(event.GetCause(), "Old age");
    EXPECT_EQ(event.GetDate(), "1970");
}

TEST_F(EventParse, CauseMeansNothingToOtherKinds) {
    BurialEvent event;
    Read(event, "0 @I1@ INDI\n1 BURI\n2 CAUS Fever\n2 PLAC Leeds\n");
    EXPECT_EQ(event.GetPlace(), "Leeds");
    // The CAUS line is neither stored nor rendered for a burial, and the following PLAC is still
    // read.
    EXPECT_EQ(event.Render(", ", true), "Leeds");
}

struct TypeCase {
    std::string_view records;
    std::string_view presetType;
    std::string_view label;
};

TEST_F(EventParse, MiscEventIsLabelledByTypeLineOrPreset) {
    // The cases check that a TYPE line overrides the preset label, that the preset stays when
    // there is no TYPE, and that an empty TYPE gives an empty label.
    const TypeCase cases[] = {
        {"0 @I1@ INDI\n1 EVEN Knighted\n2 TYPE Honour\n2 DATE 1900\n", "Event", "Honour"},
        {"0 @I1@ INDI\n1 FACT Tall\n2 DATE 1900\n", "Fact", "Fact"},
        {"0 @I1@ INDI\n1 EVEN Knighted\n", "Event", "Event"},
        {"0 @I1@ INDI\n1 EVEN Knighted\n2 TYPE\n", "Event", ""},
    };
    for (const TypeCase& c : cases) {
        MiscEvent event("Knighted");
        event.SetType(c.presetType);
        Read(event, c.records);
        EXPECT_EQ(event.GetLabel(), c.label) << c.records;
        EXPECT_EQ(event.GetAbbreviation(), c.label) << c.records;
    }
}

TEST_F(EventParse, MiscEventTextComesFirstInRendering) {
    MiscFamEvent event("Knighted");
    event.SetType("Event");
    Read(event, "0 @F1@ FAM\n1 EVEN Knighted\n2 TYPE Honour\n2 DATE 1900\n2 PLAC London\n");
    EXPECT_EQ(event.GetLabel(), "Honour");
    // Even after TYPE sets the label to Honour, the event's own text still leads the rendering.
    EXPECT_EQ(event.Render(", ", false), "Knighted, 1900, London");
}

TEST_F(EventParse, EventThatIsNotBlankOnlySkipsItsSubRecord) {
    BirthEvent event;
    event.SetDateAndPlace("1800", "");
    Read(event, "0 @I1@ INDI\n1 BIRT\n2 DATE 1900\n2 PLAC Leeds\n1 DEAT next\n");
    // The event already held a date, so its sub-lines are skipped unread: the place stays empty
    // despite the PLAC line.
    EXPECT_EQ(event.GetDate(), "1800");
    EXPECT_EQ(event.GetPlace(), "");
    EXPECT_EQ(NextLine(), "1 next");
}

TEST_F(EventParse, InputEndingInsideSubRecordEndsTheEvent) {
    BirthEvent event;
    Read(event, "0 @I1@ INDI\n1 BIRT\n2 PLAC Leeds\n3 MAP\n4 LATI N53\n");
    EXPECT_EQ(event.GetPlace(), "Leeds");
    // Input that ends four levels deep under PLAC ends the event cleanly, with the place kept and
    // the reader at the end.
    EXPECT_EQ(NextLine(), "(end)");
}

}  // namespace
}  // namespace tavorin
