#include "pages/links.h"

#include <gtest/gtest.h>

#include "../settings/partition_guard.h"

namespace tavorin {
namespace {

TEST(Links, PersonLinksPointIntoTheKindsFolders) {
    // With pages of 20, person 45 is on page 45 / 20 = 2, ancestor chart 20 is on page 1 and
    // descendent chart 19 is still on page 0.
    testing::PartitionGuard partition(20, 20, 5, false);
    EXPECT_EQ(PersonLink(CurrentPageLayout(), 45, 7, "Smith, John"),
              "<A HREF=\"../people/p0000002.htm#I7\">Smith, John</A>");
    EXPECT_EQ(AncestorChartLink(CurrentPageLayout(), 20, 3, "Ancestors of John"),
              "<A HREF=\"../acharts/a0000001.htm#I3\">Ancestors of John</A>");
    EXPECT_EQ(DescendentChartLink(CurrentPageLayout(), 19, 3, "x"),
              "<A HREF=\"../dcharts/d0000000.htm#I3\">x</A>");
    // The anchor keeps a number wider than 32 bits unchanged. In the text only '<' is escaped,
    // while '>' and '&' pass as they are.
    EXPECT_EQ(NotesLink(CurrentPageLayout(), 40, 12345678901, "Notes for <John> & co"),
              "<A HREF=\"../notes/n0000002.htm#I12345678901\">Notes for &lt;John> & co</A>");
    // Relationship notes get a fixed link text and an F anchor instead of I; number 25 lands on
    // page 1.
    EXPECT_EQ(RelationshipNotesLink(CurrentPageLayout(), 25),
              "<A HREF=\"../mnotes/m0000001.htm#F25\">Relationship Notes</A>");
}

TEST(Links, FlatLayoutLinksHaveNoPrefixOrFolder) {
    // With true, the flat layout, the file name stands alone with no ../ and no folder.
    testing::PartitionGuard partition(20, 20, 5, true);
    EXPECT_EQ(PersonLink(CurrentPageLayout(), 0, 0, "A"), "<A HREF=\"p0000000.htm#I0\">A</A>");
    EXPECT_EQ(AncestorChartLink(CurrentPageLayout(), 0, 0, "A"),
              "<A HREF=\"a0000000.htm#I0\">A</A>");
    EXPECT_EQ(DescendentChartLink(CurrentPageLayout(), 0, 0, "A"),
              "<A HREF=\"d0000000.htm#I0\">A</A>");
    EXPECT_EQ(NotesLink(CurrentPageLayout(), 0, 0, "A"), "<A HREF=\"n0000000.htm#I0\">A</A>");
    EXPECT_EQ(RelationshipNotesLink(CurrentPageLayout(), 3),
              "<A HREF=\"m0000000.htm#F3\">Relationship Notes</A>");
}

TEST(Links, PersonNameLinkShowsTheNameParts) {
    testing::PartitionGuard partition(20, 20, 5, true);
    // The comma goes before the given name, and the blank before the suffix, only when that part
    // is non-empty. With all three parts empty the link text is (Unknown Name).
    const struct {
        const char* surname;
        const char* given;
        const char* suffix;
        const char* text;
    } cases[] = {
        {"SMITH", "John Henry", "III", "SMITH, John Henry III"},
        {"SMITH", "John", "", "SMITH, John"},
        {"SMITH", "", "", "SMITH"},
        {"", "John", "", ", John"},
        {"", "", "Jr.", " Jr."},
        {"SMITH", "", "Jr.", "SMITH Jr."},
        {"", "", "", "(Unknown Name)"},
    };
    // Number 21 is on page 1 with pages of 20, so every row links to p0000001.htm.
    for (const auto& c : cases) {
        EXPECT_EQ(PersonNameLink(CurrentPageLayout(), 21, 4, c.surname, c.given, c.suffix),
                  std::string("<A HREF=\"p0000001.htm#I4\">") + c.text + "</A>");
    }
}

TEST(Links, HeadingsCarryTheAnchors) {
    // Anchors and headings need no layout, so this test sets up no guard.
    EXPECT_EQ(PersonAnchor(42), "I42");
    EXPECT_EQ(FamilyAnchor(0), "F0");
    EXPECT_EQ(PersonHeading(42, "John SMITH"),
              "<H1 ALIGN=CENTER><A NAME=\"I42\">John SMITH</A></H1><BR>\n");
    EXPECT_EQ(FamilyHeading(7, "Relationship Notes For A and B"),
              "<H1 ALIGN=CENTER><A NAME=\"F7\">Relationship Notes For A and B</A></H1><BR>\n");
}

// Link texts, name parts and heading texts are stored text: formatting stays, any other
// markup is shown as text, each part on its own.
TEST(Links, StoredTextKeepsFormattingAndShowsOtherMarkupAsText) {
    testing::PartitionGuard partition(20, 20, 5, true);
    EXPECT_EQ(PersonLink(CurrentPageLayout(), 0, 1, "<b>Bob</b><script>alert(1)</script>"),
              "<A HREF=\"p0000000.htm#I1\"><b>Bob</b>&lt;script>alert(1)&lt;/script></A>");
    EXPECT_EQ(NotesLink(CurrentPageLayout(), 0, 1, "Notes for <img src=x onerror=alert(1)>"),
              "<A HREF=\"n0000000.htm#I1\">Notes for <img src=x></A>");
    // The given name '<b' is checked alone, so its '<' is escaped. The suffix holds no '<' and
    // passes, and only the joined text looks like a tag.
    EXPECT_EQ(PersonNameLink(CurrentPageLayout(), 0, 1, "<i>SMITH</i>", "<b", "onclick=alert(1)>"),
              "<A HREF=\"p0000000.htm#I1\"><i>SMITH</i>, &lt;b onclick=alert(1)></A>");
    EXPECT_EQ(PersonHeading(3, "Ann </A></H1><iframe src=x>"),
              "<H1 ALIGN=CENTER><A NAME=\"I3\">Ann </A></H1>&lt;iframe src=x></A></H1><BR>\n");
    EXPECT_EQ(FamilyHeading(3, "<a href=\"javascript:x\">A</a> and B"),
              "<H1 ALIGN=CENTER><A NAME=\"F3\"><a>A</a> and B</A></H1><BR>\n");
}

}  // namespace
}  // namespace tavorin
