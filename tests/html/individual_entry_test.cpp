/*
 * Tests of the entry that EntryWriter writes for one person through WriteEntryOf: a heading
 * anchored by the record number, then lists of parents and events, partnerships with their
 * children, and links to notes and charts. The main, notes, ancestors and descendants streams and
 * the Link and Record helpers come from EntryTest. Notes go to the notes stream, and with
 * `separate` the charts go to their own streams while the main text links to them. Several tests
 * turn single event types off to show that the entry leaves out what is disabled.
 */
#include "html/individual_entry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../events/event_flags_guard.h"
#include "entry_test.h"
#include "settings/event_selection.h"

namespace tavorin {
namespace {

// Example: record 5 with text "Ann" gives <H1 ALIGN=CENTER><A NAME="I5">Ann</A></H1><BR> and a
// newline.
std::string Heading(std::int64_t record, const std::string& text) {
    return "<H1 ALIGN=CENTER><A NAME=\"I" + std::to_string(record) + "\">" + text +
           "</A></H1><BR>\n";
}

class Entry : public testing::EntryTest {
  protected:
    // Writes the entry of INDI `id`; the charts go onto their own streams when `separate`.
    void Write(int id, const EntryOptions& options, bool separate = false) {
        // Every call builds its settings and writer anew from the tree as it was imported.
        const ExportSettings settings = ExportSettings::Take({});
        EntryWriter writer(tree, settings, options);
        WriteEntryOf(writer, Record(id), separate);
    }
};

TEST_F(Entry, PersonWithNothingElseGetsTheHeadingAlone) {
    Import("0 @I1@ INDI\n1 NAME Lone /Person/\n");
    Write(1, EntryOptions{true, true, 4, "  ", true, 3, "  "});
    // Even with every option set, a person with no events, family or notes gets only the heading,
    // and the notes stream stays empty.
    EXPECT_EQ(main.str(), Heading(Record(1), "Lone Person"));
    EXPECT_EQ(notes.str(), "");
}

TEST_F(Entry, AdoptiveFamilyDoesNotRepeatTheFirstFamilysFather) {
    Import(
        "0 @I1@ INDI\n1 NAME Child /Smith/\n1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI adopted\n"
        "0 @I2@ INDI\n1 NAME Frank /Smith/\n"
        "0 @I3@ INDI\n1 NAME Mary /Smith/\n"
        "0 @I4@ INDI\n1 NAME Ada /Stone/\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n"
        "0 @F2@ FAM\n1 HUSB @I2@\n1 WIFE @I4@\n");
    Write(1, EntryOptions{});
    // Frank is the husband in both families, so the adoptive family adds only its mother, labelled
    // [Adoptive] from PEDI adopted; the labels keep a leading space.
    EXPECT_EQ(main.str(), Heading(Record(1), "Child Smith") + "<UL>\n<LI><B> Father:</B> " +
                              Link(2) + "</LI>\n<LI><B> Mother:</B> " + Link(3) +
                              "</LI>\n<LI><B> Mother [Adoptive]:</B> " + Link(4) +
                              "</LI>\n</UL><BR>\n");
}

TEST_F(Entry, EventsPartnershipsAndChildrenFillTheList) {
    EventFlagsGuard flags;
    // With RESI off, the residence in Hull does not appear in the entry.
    SetResiEnabled(false);
    Import(
        "0 @I1@ INDI\n1 NAME John /Smith/\n"
        "1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n2 _WITN Bob\n"
        "1 RESI\n2 PLAC Hull\n"
        "0 @I2@ INDI\n1 NAME Ann /Lee/\n"
        "0 @I3@ INDI\n1 NAME Paul /Smith/\n1 FAMC @F1@\n1 BIRT\n2 DATE 1925\n2 _WITN Sue\n"
        "0 @I4@ INDI\n1 NAME Kim /Smith/\n1 FAMC @F2@\n2 PEDI foster\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 PLAC York\n1 CHIL @I3@\n"
        "0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I4@\n"
        "0 @F3@ FAM\n1 HUSB @I1@\n");
    Write(1, EntryOptions{});
    // Paul's birth witness Sue is not shown on his child line; F2 has no wife, so it reads
    // "(Unknown)" and labels Kim [Fostered]; F3, with no wife and no child, adds nothing.
    EXPECT_EQ(main.str(),
              Heading(Record(1), "John Smith") +
                  "<UL>\n"
                  "<LI><B>Birth:</B> 1 JAN 1900, Leeds<BR><TABLE><TR><TD><B>Witnesses:</B></TD>"
                  "<TD>Bob</TD></TR></TABLE></LI>\n"
                  "</UL><BR>\n"
                  "<UL>\n"
                  "<LI><B>Partnership with:</B> " +
                  Link(2) +
                  "<BR>\n"
                  "  <B>Marriage:</B> York<BR>\n"
                  "<UL><LI><B>Child:</B> " +
                  Link(3) +
                  "<B> Birth:</B> 1925</LI>\n</UL>\n"
                  "<LI><B>Partnership with:</B> (Unknown)<BR>\n"
                  "<UL><LI><B>Child [Fostered]:</B> " +
                  Link(4) +
                  "</LI>\n</UL>\n"
                  "</UL><BR>\n");
}

TEST_F(Entry, NotesGoToTheNotesStreamAndAreLinked) {
    EventFlagsGuard flags;
    // With DEAT off, its note "Not shown" is dropped; the birth has only a note and is listed as
    // "(Date and Place unknown)".
    SetDeatEnabled(false);
    Import(
        "0 @I1@ INDI\n1 NAME John /Smith/\n1 NOTE Own note\n2 CONT second line\n"
        "1 BIRT\n2 NOTE Born at home\n"
        "1 DEAT\n2 NOTE Not shown\n"
        "0 @I2@ INDI\n1 NAME Ann /Lee/\n"
        "0 @F7@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NOTE Family note\n");
    Write(1, EntryOptions{.includeNotes = true});
    const std::int64_t r = Record(1);
    // The family's record number is read back from the person's first spouse family, because the
    // import assigns the numbers.
    const std::string f = std::to_string(tree.GetIndividual(r)->spouseFamilies()[0].family);
    EXPECT_EQ(main.str(), Heading(r, "John Smith") +
                              "<UL>\n"
                              "<LI><B>Birth:</B> (Date and Place unknown)</LI>\n"
                              "</UL><BR>\n"
                              "<UL>\n"
                              "<LI><B>Partnership with:</B> " +
                              Link(2) +
                              "<BR>\n"
                              "<A HREF=\"../mnotes/m0000000.htm#F" +
                              f +
                              "\">Relationship Notes</A><BR>"
                              "</UL><BR>\n"
                              "<UL>\n<LI><A HREF=\"../notes/n0000000.htm#I" +
                              std::to_string(r) + "\">Notes for John Smith</A></LI>\n</UL>\n");
    // The CONT line becomes its own paragraph, and the birth note follows under its own H2.
    EXPECT_EQ(notes.str(), Heading(r, "Notes for John Smith") +
                               "<P>Own note</P><P>second line</P>"
                               "<H2>Birth Notes</H2><P>Born at home</P>");

    // Without notes: no notes part, no notes link, no relationship-notes link.
    Write(1, EntryOptions{.includeNotes = false});
    EXPECT_EQ(notes.str(), "");
    EXPECT_EQ(main.str().find("Notes"), std::string::npos);
}

TEST_F(Entry, ChartsFollowTheListOrAreLinkedFromIt) {
    Import(
        "0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMC @F1@\n1 OCCU Baker\n"
        "0 @I2@ INDI\n1 NAME Frank /Smith/\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n");
    const std::int64_t r = Record(1);
    const std::string list = Heading(r, "John Smith") + "<UL>\n<LI><B> Father:</B> " + Link(2) +
                             "</LI>\n<LI><B>Occupation:</B> Baker</LI>\n</UL><BR>\n";
    // The ancestors chart starts with the father's line, then the person.
    const std::string chart = "<PRE>\n  /-" + Link(2) + "\n";

    // On the people page: the chart after the closed list; no descendant chart (no family).
    Write(1, EntryOptions{false, true, 2, "  ", true, 3, "  "});
    EXPECT_EQ(main.str(), list + "<H2>Ancestors of John Smith</H2>\n" + chart +
                              "<B>John Smith</B>\n</PRE><BR>\n");

    // On chart pages: a link inside a reopened list, and the chart on its own stream.
    Write(1, EntryOptions{false, true, 2, "  ", true, 3, "  "}, true);
    EXPECT_EQ(main.str(), list + "<UL>\n<LI><A HREF=\"../acharts/a0000000.htm#I" +
                              std::to_string(r) + "\">Ancestors of John Smith</A></LI>\n</UL>\n");
    EXPECT_EQ(ancestors.str(),
              Heading(r, "Ancestors of John Smith") + chart + Link(1) + "\n</PRE><BR>\n<HR>\n");
    EXPECT_EQ(descendants.str(), "");
}

TEST_F(Entry, EventThatIsNotIncludedStillOpensTheList) {
    EventFlagsGuard flags;
    // With BIRT off, the person's only event is left out, yet an empty list is still opened and
    // closed.
    SetBirtEnabled(false);
    Import("0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1900\n");
    Write(1, EntryOptions{});
    EXPECT_EQ(main.str(), Heading(Record(1), "John Smith") + "<UL>\n</UL><BR>\n");
}

}  // namespace
}  // namespace tavorin
