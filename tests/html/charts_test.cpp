/*
 * Tests ChartWriter's ancestor and descendant charts, which write HTML, mostly a PRE block of tree
 * lines, to a stream and return whether a chart was written. Each test imports a small GEDCOM text
 * through the SmallTreeTest fixture. Ancestors or Descendants then takes fresh export settings,
 * calls the writer with an indent of two blanks and returns the output, which is compared whole.
 * Link and Record map the file's person ids to the tree. Adoptive links add a bracketed label. No
 * parents, no children or zero generations leave the chart unwritten, and a chart stops where an
 * ancestry loop closes.
 */
#include "html/charts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../settings/partition_guard.h"
#include "settings/export_settings.h"
#include "small_tree.h"

namespace tavorin {
namespace {

// John's parents Frank and Mary; Frank's parents George and Grace; Mary adopted by Adam and
// Alice.
constexpr std::string_view kAncestry =
    "0 @I1@ INDI\n1 NAME John /Smith/\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Frank /Smith/\n1 FAMC @F2@\n"
    "0 @I3@ INDI\n1 NAME Mary /Jones/\n1 FAMC @F3@\n2 PEDI adopted\n"
    "0 @I4@ INDI\n1 NAME George /Smith/\n"
    "0 @I5@ INDI\n1 NAME Grace /Brown/\n"
    "0 @I6@ INDI\n1 NAME Adam /Jones/\n"
    "0 @I7@ INDI\n1 NAME Alice /Jones/\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I2@\n"
    "0 @F3@ FAM\n1 HUSB @I6@\n1 WIFE @I7@\n1 CHIL @I3@\n";

class Charts : public testing::SmallTreeTest {
  protected:
    std::string Ancestors(int id, int generations, bool separate, bool expected = true) {
        std::ostringstream out;
        // Settings are taken again before each chart, so changes a test makes to the program-wide
        // values show up in that chart.
        settings = ExportSettings::Take({});
        // The bool from the writer is checked against `expected`, so a test can demand that no
        // chart is written.
        EXPECT_EQ(writer.WriteAncestorChart("  ", Record(id), generations, out, separate),
                  expected);
        return out.str();
    }
    std::string Descendants(int id, int generations, bool separate, bool expected = true) {
        std::ostringstream out;
        settings = ExportSettings::Take({});
        EXPECT_EQ(writer.WriteDescendantChart("  ", Record(id), generations, out, separate, ""),
                  expected);
        return out.str();
    }

    testing::PartitionGuard partition{20, 20, 5, false};
    // Taken anew before each chart, so that a test's changes to the program-wide values hold.
    ExportSettings settings;
    // Built from tree and settings, so settings must be declared above it to exist first.
    ChartWriter writer{tree, settings};
};

// The father goes above the person with "/-", the mother below with "\-", and the person in bold
// between them.
TEST_F(Charts, AncestorChartOfTwoGenerationsShowsTheParentsAroundThePerson) {
    Import(kAncestry);
    EXPECT_EQ(Ancestors(1, 2, false), "<H2>Ancestors of John Smith</H2>\n<PRE>\n  /-" + Link(2) +
                                          "\n<B>John Smith</B>\n  \\-" + Link(3) +
                                          "\n</PRE><BR>\n");
}

// Mary's adoptive parents Adam and Alice carry " [Adoptive]". Mary herself is linked to John's
// family without a PEDI line and gets no label.
TEST_F(Charts, AncestorChartOfThreeGenerationsJoinsTheBranchesWithStrokes) {
    Import(kAncestry);
    EXPECT_EQ(Ancestors(1, 3, false),
              "<H2>Ancestors of John Smith</H2>\n<PRE>\n"
              // Indent "  ", then "| " or "  " per generation between, indent, the stroke.
              "      /-" +
                  Link(4) +
                  "\n"
                  "  /-" +
                  Link(2) +
                  "\n"
                  "  |   \\-" +
                  Link(5) +
                  "\n"
                  "<B>John Smith</B>\n"
                  "  |   /-" +
                  Link(6) +
                  " [Adoptive]\n"
                  "  \\-" +
                  Link(3) +
                  "\n"
                  "      \\-" +
                  Link(7) +
                  " [Adoptive]\n"
                  "</PRE><BR>\n");
}

TEST_F(Charts, AncestorChartOnItsOwnPageLinksThePersonAndEndsWithARule) {
    Import(kAncestry);
    const std::string record = std::to_string(Record(3));
    // On its own page the heading is an H1 with an anchor "I" plus the record number. The person
    // shows as a link instead of in bold, and a rule ends the page.
    EXPECT_EQ(Ancestors(3, 2, true), "<H1 ALIGN=CENTER><A NAME=\"I" + record +
                                         "\">Ancestors of Mary Jones</A></H1><BR>\n<PRE>\n"
                                         "  /-" +
                                         Link(6) + " [Adoptive]\n" + Link(3) +
                                         "\n"
                                         "  \\-" +
                                         Link(7) +
                                         " [Adoptive]\n"
                                         "</PRE><BR>\n<HR>\n");
}

TEST_F(Charts, AncestorChartIsNotWrittenWithoutParentsOrGenerations) {
    Import(kAncestry);
    // George has no parents, so nothing is written and the writer returns false. Zero generations
    // likewise write nothing.
    EXPECT_EQ(Ancestors(4, 4, false, false), "");
    EXPECT_EQ(Ancestors(1, 0, false, false), "");
    // One generation: the person alone.
    EXPECT_EQ(Ancestors(1, 1, false),
              "<H2>Ancestors of John Smith</H2>\n<PRE>\n<B>John Smith</B>\n</PRE><BR>\n");
}

// John and Ann have Paul; Paul and Eve adopted Kim; John has Tom in a family without partner.
constexpr std::string_view kDescendants =
    "0 @I1@ INDI\n1 NAME John /Smith/\n"
    "0 @I2@ INDI\n1 NAME Ann /Lee/\n"
    "0 @I3@ INDI\n1 NAME Paul /Smith/\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Eve /Kent/\n"
    "0 @I5@ INDI\n1 NAME Kim /Smith/\n1 FAMC @F2@\n2 PEDI adopted\n"
    "0 @I6@ INDI\n1 NAME Tom /Smith/\n1 FAMC @F3@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
    "1 MARR\n2 DATE 1 MAY 1950\n2 PLAC York\n1 DIV\n2 DATE 1960\n1 ENGA\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 CHIL @I5@\n1 MARR\n"
    "0 @F3@ FAM\n1 HUSB @I1@\n1 CHIL @I6@\n";

// Each person's line starts with the generation number, and each partner gets an "=" line. The
// marriage shows its date and place, while DIV and ENGA show nothing. A family without a partner
// prints "=(Unknown)". Kim's adoption adds " [Adopted]".
TEST_F(Charts, DescendantChartOfThreeGenerationsNumbersTheGenerations) {
    Import(kDescendants);
    EXPECT_EQ(Descendants(1, 3, false),
              "<H2>Descendants of John Smith</H2>\n<PRE>\n"
              "1 <B>John Smith</B>\n"
              "  =" +
                  Link(2) +
                  "  <B>Marriage:</B> 1 MAY 1950, York\n"
                  "  2 " +
                  Link(3) +
                  "\n"
                  "    =" +
                  Link(4) +
                  "\n"
                  "    3 " +
                  Link(5) +
                  " [Adopted]\n"
                  "  =(Unknown)\n"
                  "  2 " +
                  Link(6) +
                  "\n"
                  "</PRE><BR>\n");
}

TEST_F(Charts, DescendantChartOnItsOwnPageAndWithFewerGenerations) {
    Import(kDescendants);
    const std::string record = std::to_string(Record(3));
    // With one generation, Paul's partner still appears but their child Kim does not.
    EXPECT_EQ(Descendants(3, 1, true), "<H1 ALIGN=CENTER><A NAME=\"I" + record +
                                           "\">Descendants of Paul Smith</A></H1><BR>\n<PRE>\n"
                                           "1 " +
                                           Link(3) +
                                           "\n"
                                           "  =" +
                                           Link(4) +
                                           "\n"
                                           "</PRE><BR>\n<HR>\n");
    // Kim has no children, so nothing is written.
    EXPECT_EQ(Descendants(5, 3, false, false), "");
    EXPECT_EQ(Descendants(1, 0, false, false), "");
}

// Corrupt data: Adam's father and mother are both Bert, and Bert's are both Adam. Followed
// blindly, every generation would double the lines of the chart.
constexpr std::string_view kLoop =
    "0 @I1@ INDI\n1 NAME Adam /Loop/\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Bert /Loop/\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I2@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 CHIL @I2@\n";

// The ancestor chart lists Bert on both sides and stops there, even with 60 generations allowed,
// because Bert's parents are Adam again.
TEST_F(Charts, ChartsStopWhereAnAncestryLoopCloses) {
    Import(kLoop);
    EXPECT_EQ(Ancestors(1, 60, false),
              "<H2>Ancestors of Adam Loop</H2>\n<PRE>\n"
              "  /-" +
                  Link(2) +
                  "\n"
                  "<B>Adam Loop</B>\n"
                  "  \\-" +
                  Link(2) +
                  "\n"
                  "</PRE><BR>\n");
    // Each is partner twice in his own family (as husband and as wife).
    const std::string family =
        "  =" + Link(1) + "\n  2 " + Link(2) + "\n    =" + Link(2) + "\n    =" + Link(2) + "\n";
    // In the descendant chart Adam is partner twice in F2, as husband and as wife, so the family
    // block appears twice. Each block shows Bert once, with his own two partner lines, and goes no
    // deeper.
    EXPECT_EQ(Descendants(1, 60, false),
              "<H2>Descendants of Adam Loop</H2>\n<PRE>\n"
              "1 <B>Adam Loop</B>\n" +
                  family + family + "</PRE><BR>\n");
}

}  // namespace
}  // namespace tavorin
