/*
 * Checks the relationship-notes pages that the export writes for families with notes. Each test
 * builds GEDCOM text, imports it, exports the site and compares whole pages or the list of files
 * with the expected HTML. The partition guard's last argument picks the layout: false puts the
 * pages under mnotes/, true puts them at the site's root. Notes appear only when IncludeNotes is
 * set.
 */
#include "html/relationship_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../events/event_flags_guard.h"
#include "../settings/gendex_guard.h"
#include "../settings/note_options_guard.h"
#include "../settings/partition_guard.h"
#include "site_fixture.h"

namespace tavorin {
namespace {

// The fixture adds a builder for families and two settings guards to SiteTest. The guards are
// members, so they hold for the whole of each test.
class RelationshipNotes : public testing::SiteTest {
  protected:
    // FAM records @F0@ to @F<last>@ (family index = number), with a note on those in `noted`.
    static std::string Families(int last, const std::vector<int>& noted) {
        std::string records;
        for (int i = 0; i <= last; ++i) {
            records += "0 @F" + std::to_string(i) + "@ FAM\n";
            // The noted list is searched once for each family. A number listed twice gives that
            // family two NOTE lines, and a number above `last` is ignored.
            for (int n : noted) {
                if (n == i) {
                    records += "1 NOTE Note of " + std::to_string(i) + "\n";
                }
            }
        }
        return records;
    }

    // The arguments of both guards are passed as they stand. Every test in this fixture runs with
    // the same gendex and note settings.
    testing::GendexGuard gendex{false, ",", false};
    testing::NoteOptionsGuard noteOptions{false, true, 80};
};

TEST_F(RelationshipNotes, FamiliesThreeAndTwentyFiveGoToTwoPages) {
    testing::PartitionGuard partition(20, 20, 5, false);
    options.IncludeNotes = true;
    // This makes 26 families, F0 to F25, and only F3 and F25 carry notes.
    Import(Families(25, {3, 25}));
    Export();
    // Only the noted families get pages. With a first partition value of 20, F3 and F25 fall on
    // different pages. surnames.htm is written even though the tree has no people.
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"mnotes/m0000000.htm", "mnotes/m0000001.htm",
                                                     "surnames.htm"}));
    // A family without partners closes its entry with a bare rule and no return links.
    const std::string block = "<DIV><HR>\n</DIV>";
    // With no HUSB or WIFE records, both partners are shown as "(Unknown)".
    EXPECT_EQ(Site("mnotes/m0000000.htm"),
              Head("Relationship Notes") +
                  "<H1 ALIGN=CENTER><A NAME=\"F3\">Relationship Notes For (Unknown) and "
                  "(Unknown)</A></H1><BR>\n<P>Note of 3</P>" +
                  block + std::string(kTail));
    EXPECT_EQ(Site("mnotes/m0000001.htm"),
              Head("Relationship Notes") +
                  "<H1 ALIGN=CENTER><A NAME=\"F25\">Relationship Notes For (Unknown) and "
                  "(Unknown)</A></H1><BR>\n<P>Note of 25</P>" +
                  block + std::string(kTail));
}

TEST_F(RelationshipNotes, FamiliesOfOnePageAreDividedBySeparators) {
    testing::PartitionGuard partition(20, 20, 5, true);
    options.IncludeNotes = true;
    Import(Families(7, {3, 7}));
    Export();
    const std::string page = Site("m0000000.htm");
    // On one page, the separator block comes after F3's closing DIV and before F7's heading.
    EXPECT_NE(page.find("<P>Note of 3</P><DIV><HR>\n</DIV>" + kSeparatorBlock +
                        "<H1 ALIGN=CENTER><A NAME=\"F7\">"),
              std::string::npos);
}

TEST_F(RelationshipNotes, PartnersAreNamedAndLinkedBack) {
    testing::PartitionGuard partition(20, 20, 5, false);
    EventFlagsGuard flags;
    // With divorce events switched off, F0's divorce note "Not shown" is dropped. F2 gets no entry
    // at all, because its only note sits on a divorce.
    SetDivEnabled(false);
    options.IncludeNotes = true;
    Import(
        "0 @I1@ INDI\n1 NAME John /Smith/\n"
        "0 @I2@ INDI\n1 NAME Ann /Lee/\n"
        "0 @F0@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
        "1 MARR\n2 NOTE At church\n1 DIV\n2 NOTE Not shown\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 NOTE Second\n"
        "0 @F2@ FAM\n1 HUSB @I2@\n1 DIV\n2 NOTE Only an excluded event\n");
    Export();
    // F0 links back to both partners, while F1 has only a husband and so only one link. The
    // separator divides the two entries.
    EXPECT_EQ(Site("mnotes/m0000000.htm"),
              Head("Relationship Notes") +
                  "<H1 ALIGN=CENTER><A NAME=\"F0\">Relationship Notes For John Smith and Ann Lee"
                  "</A></H1><BR>\n<H2>Marriage Notes</H2><P>At church</P>"
                  "<DIV><HR>\nReturn to " +
                  Link(1) + "<BR>Return to " + Link(2) + "<BR></DIV>" + kSeparatorBlock +
                  "<H1 ALIGN=CENTER><A NAME=\"F1\">Relationship Notes For John Smith and (Unknown)"
                  "</A></H1><BR>\n<P>Second</P>"
                  "<DIV><HR>\nReturn to " +
                  Link(1) + "<BR></DIV>" + std::string(kTail));
}

TEST_F(RelationshipNotes, NoPagesWithoutNotes) {
    testing::PartitionGuard partition(20, 20, 5, false);
    // F3 has a note, but no notes page is written while IncludeNotes is false.
    options.IncludeNotes = false;
    Import(Families(3, {3}));
    Export();
    EXPECT_EQ(SiteFiles(), std::vector<std::string>{"surnames.htm"});
}

}  // namespace
}  // namespace tavorin
