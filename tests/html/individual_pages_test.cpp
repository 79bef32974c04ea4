/*
 * Checks how an export splits people across people, notes and ancestor-chart pages, and what each
 * page holds. Each test sets its page sizes and layout with a PartitionGuard, imports GEDCOM
 * records, exports, and then compares the list of files and the text of whole pages or parts of
 * them. The fixture's guards give every test the same gendex and note settings.
 */
#include "html/individual_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../settings/gendex_guard.h"
#include "../settings/note_options_guard.h"
#include "../settings/partition_guard.h"
#include "site_fixture.h"

namespace tavorin {
namespace {

// Every test here starts with these two settings guards in force. A test can add its own guard for
// the same setting, as PageAndItsCompanionsWhole does with a second GendexGuard.
class IndividualPages : public testing::SiteTest {
  protected:
    testing::GendexGuard gendex{false, ",", false};
    testing::NoteOptionsGuard noteOptions{false, true, 80};
};

TEST_F(IndividualPages, FortyFiveIndividualsFillThreePagesOfTwenty) {
    // With 20 people per file, 45 people fill pages of 20, 20 and 5. The false last argument puts
    // each kind of page in its own folder (people/, index/).
    testing::PartitionGuard partition(20, 20, 5, false);
    Import(People(1, 45, "Smith"));
    Export();
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"index/x0000000.htm", "people/p0000000.htm",
                                                     "people/p0000001.htm", "people/p0000002.htm",
                                                     "surnames.htm"}));
    const std::string first = Site("people/p0000000.htm");
    const std::string second = Site("people/p0000001.htm");
    const std::string third = Site("people/p0000002.htm");
    // A page title runs from the first to the last person on that page, so the third page, holding
    // people 40 to 44, reads G040 Smith - G044 Smith.
    EXPECT_TRUE(first.starts_with(Head("G000 Smith - G019 Smith") + "<H1 ALIGN=CENTER>"));
    EXPECT_TRUE(second.starts_with(Head("G020 Smith - G039 Smith") + "<H1 ALIGN=CENTER>"));
    EXPECT_TRUE(third.starts_with(Head("G040 Smith - G044 Smith") + "<H1 ALIGN=CENTER>"));
    // Separators go only between entries, so a page of n people has n-1 of them: 19 for 20 people
    // and 4 for the last 5.
    EXPECT_EQ(Count(first, kSeparatorBlock), 19u);
    EXPECT_EQ(Count(second, kSeparatorBlock), 19u);
    EXPECT_EQ(Count(third, kSeparatorBlock), 4u);
    EXPECT_EQ(Count(third, "<H1 ALIGN=CENTER>"), 5u);
    EXPECT_NE(third.find(">G044 Smith</A></H1>"), std::string::npos);
    // The last entry ends with its link block and then the page tail, with no separator after it.
    EXPECT_TRUE(third.ends_with("<HR>\n</DIV>\n" + std::string(kTail)));
}

TEST_F(IndividualPages, OneIndividualPerFileTitlesThePageWithItsName) {
    // One person per file gives each page a single name as its title and no separator. The true
    // last argument writes the files at the site root with no subfolders.
    testing::PartitionGuard partition(1, 20, 5, true);
    Import(People(1, 2, "Smith"));
    Export();
    const std::string second = Site("p0000001.htm");
    EXPECT_TRUE(second.starts_with(Head("G001 Smith")));
    EXPECT_EQ(Count(second, kSeparatorBlock), 0u);
}

// Two people on one page, with notes, separate ancestor charts, the links below each entry
// and the source comment: the people page, the notes page and the chart page whole.
TEST_F(IndividualPages, PageAndItsCompanionsWhole) {
    testing::PartitionGuard partition(20, 20, 5, false);
    // This test's own GendexGuard, with its last argument true, is in force here. Under it the
    // expected pages carry an ORIGINAL GEDCOM FILE comment before each entry.
    testing::GendexGuard gedcomIds(false, ",", true);
    options.IncludeNotes = true;
    options.IncludeAncestorChart = true;
    options.SeparateAncestorChart = true;
    // Two generations keep Bob's chart to Bob and his mother.
    options.NumAncestorGenerations = 2;
    options.AncestorIndent = 1;
    options.SeparateDescendentChart = true;
    options.HomePage = "home.htm";
    options.EMailAddress = "a@b";
    // Amy is the wife in F1 and has no husband, so her partnership reads (Unknown). Bob is the
    // child of F1, so his page names Amy as his mother.
    Import(
        "0 @I1@ INDI\n1 NAME Amy /Ames/\n1 NOTE Hello\n"
        "0 @I2@ INDI\n1 NAME Bob /Ames/\n1 FAMC @F1@\n"
        "0 @F1@ FAM\n1 WIFE @I1@\n");
    Export();
    // This is the path the source comment quotes for each person.
    const std::string gedcom = PathOf("tree.ged");
    // The descendant-chart page gets no chart, only a separator between the two people: it is
    // not kept, as no link leads to it.
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"acharts/a0000000.htm", "index/x0000000.htm",
                                                     "notes/n0000000.htm", "people/p0000000.htm",
                                                     "surnames.htm"}));
    // The link block follows every person. Its links start with ../ because the pages sit one
    // folder down. The email address appears only as numeric character references.
    const std::string links =
        "<DIV><HR>\n"
        "Go To <A HREF=\"../surnames.htm\">List Of Surnames</A><BR>\n"
        "Go To <A HREF=\"../home.htm\">Home Page</A><BR>\n"
        "For further information email: <A HREF=\"&#109;&#97;&#105;&#108;&#116;&#111;&#58;"
        "&#97;&#64;&#98;\">&#97;&#64;&#98;</A><BR>\n"
        "<HR>\n</DIV>\n";
    // The anchors I0 and I1 follow each person's place in the export, not the GEDCOM ids @I1 and
    // @I2.
    EXPECT_EQ(Site("people/p0000000.htm"),
              Head("Amy Ames - Bob Ames") + "<!-- ORIGINAL GEDCOM FILE: \"" + gedcom +
                  "\"; GEDCOM ID: @I1 -->\n"
                  "<H1 ALIGN=CENTER><A NAME=\"I0\">Amy Ames</A></H1><BR>\n"
                  "<UL>\n<LI><B>Partnership with:</B> (Unknown)<BR>\n"
                  "<UL><LI><B>Child:</B> <A HREF=\"../people/p0000000.htm#I1\">Bob Ames</A></LI>\n"
                  "</UL>\n</UL><BR>\n"
                  "<UL>\n<LI><A HREF=\"../notes/n0000000.htm#I0\">Notes for Amy Ames</A></LI>\n"
                  "</UL>\n" +
                  links + kSeparatorBlock + "<!-- ORIGINAL GEDCOM FILE: \"" + gedcom +
                  "\"; GEDCOM ID: @I2 -->\n"
                  "<H1 ALIGN=CENTER><A NAME=\"I1\">Bob Ames</A></H1><BR>\n"
                  "<UL>\n<LI><B> Mother:</B> <A HREF=\"../people/p0000000.htm#I0\">Amy Ames</A>"
                  "</LI>\n</UL><BR>\n"
                  "<UL>\n<LI><A HREF=\"../acharts/a0000000.htm#I1\">Ancestors of Bob Ames</A>"
                  "</LI>\n</UL>\n" +
                  links + std::string(kTail));
    // Only Amy has a note, so her entry holds the note and a return link. Bob's slot is left as a
    // bare separator.
    EXPECT_EQ(Site("notes/n0000000.htm"),
              Head("Notes: Amy Ames - Bob Ames") +
                  "<H1 ALIGN=CENTER><A NAME=\"I0\">Notes for Amy Ames</A></H1><BR>\n"
                  "<P>Hello</P>"
                  "<DIV>Return to <A HREF=\"../people/p0000000.htm#I0\">Amy Ames</A></DIV>\n" +
                  kSeparatorBlock + std::string(kTail));
    // Amy's slot comes first and has no chart, so the page opens with a separator. Bob's chart
    // then shows his mother indented by one space.
    EXPECT_EQ(Site("acharts/a0000000.htm"),
              Head("Ancestor Charts: Amy Ames - Bob Ames") + kSeparatorBlock +
                  "<H1 ALIGN=CENTER><A NAME=\"I1\">Ancestors of Bob Ames</A></H1><BR>\n<PRE>\n"
                  "<A HREF=\"../people/p0000000.htm#I1\">Bob Ames</A>\n"
                  " \\-<A HREF=\"../people/p0000000.htm#I0\">Amy Ames</A>\n"
                  "</PRE><BR>\n<HR>\n" +
                  std::string(kTail));
}

// A notes page whose people have no notes would hold only blank separators; like the one of a
// single person without notes, it is deleted.
TEST_F(IndividualPages, NotesPageWithoutNotesIsDeleted) {
    // Two people per file splits three people over p0000000 and p0000001, at the root. No notes
    // file appears, because no one has a note.
    testing::PartitionGuard partition(2, 20, 5, true);
    options.IncludeNotes = true;
    Import(People(1, 3, "Smith"));
    Export();
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"p0000000.htm", "p0000001.htm", "surnames.htm",
                                                     "x0000000.htm"}));
}

TEST_F(IndividualPages, AbsoluteHomePageIsLinkedUnchanged) {
    testing::PartitionGuard partition(20, 20, 5, false);
    options.HomePage = "HTTP://example.org/";
    Import(People(1, 1, "Smith"));
    Export();
    EXPECT_NE(Site("people/p0000000.htm")
                  .find("Go To <A HREF=\"HTTP://example.org/\">Home Page</A><BR>\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tavorin
