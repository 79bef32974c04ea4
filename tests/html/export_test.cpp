/*
 * Exports imported trees into a site and compares the pages' text: the surname list, index pages
 * split into blocks with Prev, Next and letter links, the flat layout, row bolding that carries
 * across exports, status and progress, and sort positions. Helpers build the expected head, footer
 * and separators, write GEDCOM INDI records and list the site's files. As these tests use it,
 * PartitionGuard takes individuals per people page, individuals per index block, blocks per index
 * page and whether the layout is flat. For example, (20, 15, 5, false) gives 75 index rows per
 * index page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../settings/gendex_guard.h"
#include "../settings/partition_guard.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "html/index_pages.h"
#include "html/site_manifest.h"
#include "services/string_setter.h"
#include "settings/export_options.h"
#include "imported_site_test.h"
#include "test_files.h"

namespace tavorin {
namespace {

// Every page starts with this head. The LINK line appears only when a style sheet is given, as in
// the tests that set IncludeStyleSheetRef.
std::string Head(std::string_view title, std::string_view styleSheetLink = "") {
    std::string head =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
        "<HTML>\n<HEAD>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
        "<TITLE>";
    head += title;
    head += "</TITLE>\n";
    if (!styleSheetLink.empty()) {
        head += "<LINK href=\"";
        head += styleSheetLink;
        head += "\" rel=\"stylesheet\" type=\"text/css\">\n";
    }
    head += "</HEAD>\n<BODY>\n";
    return head;
}

// The surname list ends with kFooter inside its DIV. Index pages end with their navigation instead
// and carry no footer.
constexpr std::string_view kTail = "</BODY>\n</HTML>\n";
constexpr std::string_view kFooter =
    "<HR>Family Tree Web Pages created using <A HREF=\"https://tavorin.org/\">Tavorin</A> "
    "Version 3.63\n<HR>\n";
// Written after every block of an index page except the page's last. In the forty-individual test,
// three blocks give two separators.
const std::string kSeparator = "<PRE>" + std::string(43, '\n') + "</PRE>";
// Closes a letter heading row. The heading takes the first of five cells, matching the person
// rows' name, gap, birth, gap and death columns.
constexpr std::string_view kLetterRowEnd =
    "</A></H2></TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>\n";

// One INDI record; `more` holds its further lines.
std::string Indi(int id, std::string_view name, std::string_view more = "") {
    // `more` must end each of its lines with a newline. The surname goes between the slashes of
    // the NAME value.
    return "0 @I" + std::to_string(id) + "@ INDI\n1 NAME " + std::string(name) + "\n" +
           std::string(more);
}

// Resumes each search after the end of the last match, so matches never overlap: "aaaa" holds "aa"
// twice, not three times.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class SiteExport : public testing::ImportedSiteTest {
  protected:
    // Individuals "Given<n> /<surname>/" with n from `first`, one INDI record each.
    static std::string People(int firstId, int count, std::string_view surname) {
        std::string records;
        for (int i = 0; i < count; ++i) {
            char given[16];
            // Given names are G plus i padded to three digits, so they sort in number order below
            // 1000. They restart at G000 on every call; only the record ids run on from firstId.
            // An empty surname gives individuals with no surname.
            std::snprintf(given, sizeof given, "G%03d", i);
            records += Indi(firstId + i, std::string(given) + " /" + std::string(surname) + "/");
        }
        return records;
    }

    // The ExportResult is dropped. A failed write reaches the test as a thrown ios_base::failure,
    // as the last test expects.
    void Export() { tree.Export(options, windowManager); }

    // Every file of the site, relative to its folder, in name order.
    std::vector<std::string> SiteFiles() const {
        std::vector<std::string> files;
        // Walks root_ / "site", so this lists a site only when options.Folder points there.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "site")) {
            // The export's own list of its files is no page of the site.
            if (entry.is_regular_file() && entry.path().filename() != kSiteManifestName) {
                files.push_back(std::filesystem::relative(entry.path(), root_ / "site").string());
            }
        }
        // Directory iteration has no set order, so sorting keeps the comparison with a fixed list
        // stable.
        std::sort(files.begin(), files.end());
        return files;
    }
};

// With no individuals only surnames.htm is written. Both letter lines are empty, yet the Index of
// People link is still written.
TEST_F(SiteExport, EmptyTreeWritesOnlyTheSurnameList) {
    testing::PartitionGuard partition(20, 20, 5, false);
    Export();
    EXPECT_EQ(SiteFiles(), std::vector<std::string>{"surnames.htm"});
    EXPECT_EQ(Site("surnames.htm"),
              Head("List of Surnames") +
                  "<H1 ALIGN=CENTER>LIST OF SURNAMES</H1>\n"
                  "<H3>Created 1 March 2026</H3>\n"
                  "<HR>Surnames beginning with <HR><BR>\n"
                  "<BR><BR><HR>Surnames beginning with <HR><BR>\n"
                  "<DIV>\n<A HREF=\"index/x0000000.htm\">Index of People</A><BR>\n" +
                  std::string(kFooter) + "</DIV>" + std::string(kTail));
}

// Surnames under one letter are joined by ", ", each with its count in brackets. The letter line
// appears both above and below the list.
TEST_F(SiteExport, SurnameListGroupsSurnamesUnderTheirLetters) {
    testing::PartitionGuard partition(20, 20, 5, false);
    Import(People(1, 2, "ADAMS") + People(3, 1, "ALLEN") + People(4, 4, "BAKER"));
    Export();
    const std::string letters =
        "<HR>Surnames beginning with <A HREF=\"#A\">A</A>, <A HREF=\"#B\">B</A><HR>";
    EXPECT_EQ(Site("surnames.htm"),
              Head("List of Surnames") +
                  "<H1 ALIGN=CENTER>LIST OF SURNAMES</H1>\n"
                  "<H3>Created 1 March 2026</H3>\n" +
                  letters +
                  "<BR>\n"
                  "<H2><A NAME=\"A\">A</A></H2>\n"
                  "<A HREF=\"index/x0000000.htm#ADAMS\">ADAMS</A>(2), "
                  "<A HREF=\"index/x0000000.htm#ALLEN\">ALLEN</A>(1)"
                  "<H2><A NAME=\"B\">B</A></H2>\n"
                  "<A HREF=\"index/x0000000.htm#BAKER\">BAKER</A>(4)"
                  "<BR><BR>" +
                  letters +
                  "<BR>\n"
                  "<DIV>\n<A HREF=\"index/x0000000.htm\">Index of People</A><BR>\n" +
                  std::string(kFooter) + "</DIV>" + std::string(kTail));
}

TEST_F(SiteExport, SurnameListLinksEachSurnameToItsIndexBlock) {
    // 3 + 20 individuals, blocks of 5 and 2 blocks per page: BAKER starts at position 3
    // (block 0, page 0), CLARK at 23 (block 20, page 2). Home page and e-mail are linked.
    testing::PartitionGuard partition(20, 5, 2, false);
    // The e-mail address comes out as numeric character references, in the link target and in its
    // text alike.
    options.HomePage = "http://example.org/";
    options.EMailAddress = "me@x";
    options.IncludeStyleSheetRef = true;
    options.StyleSheetName = "style.css";
    Import(People(1, 3, "") + People(10, 20, "BAKER") + People(40, 1, "CLARK"));
    Export();
    const std::string page = Site("surnames.htm");
    EXPECT_TRUE(page.starts_with(Head("List of Surnames", "style.css"))) << page;
    // Individuals without a surname come first, ahead of any letter heading. They are linked under
    // the (UNKNOWN_SURNAME) anchor and counted like a surname.
    EXPECT_NE(page.find("<HR>Surnames beginning with <A HREF=\"#B\">B</A>, "
                        "<A HREF=\"#C\">C</A><HR><BR>\n"
                        "<A HREF=\"index/x0000000.htm#(UNKNOWN_SURNAME)\">(Unknown Surname)</A>(3)"
                        "<H2><A NAME=\"B\">B</A></H2>\n"
                        "<A HREF=\"index/x0000000.htm#BAKER\">BAKER</A>(20)"
                        "<H2><A NAME=\"C\">C</A></H2>\n"
                        "<A HREF=\"index/x0000002.htm#CLARK\">CLARK</A>(1)<BR><BR>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<DIV>\n<A HREF=\"index/x0000000.htm\">Index of People</A><BR>\n"
                        "Go to <A HREF=\"http://example.org/\">Home Page</A><BR>\n"
                        "For further information email: <A HREF=\"&#109;&#97;&#105;&#108;&#116;"
                        "&#111;&#58;&#109;&#101;&#64;&#120;\">&#109;&#101;&#64;&#120;</A><BR>\n" +
                        std::string(kFooter) + "</DIV></BODY>"),
              std::string::npos)
        << page;
}

TEST_F(SiteExport, AccentedInitialsFoldUnderThePlainLetter) {
    testing::PartitionGuard partition(20, 20, 5, false);
    // ÁLVAREZ sorts next to ADAMS and folds under A; ÉVORA has no plain E next to it.
    Import(People(1, 1, "ADAMS") + People(2, 1, "\xC3\x81LVAREZ") + People(3, 1, "BAKER") +
           People(4, 1, "\xC3\x89VORA"));
    Export();
    const std::string page = Site("surnames.htm");
    EXPECT_NE(page.find("<HR>Surnames beginning with <A HREF=\"#A\">A</A>, <A HREF=\"#B\">B</A>, "
                        "<A HREF=\"#\xC3\x89\">\xC3\x89</A><HR><BR>\n"
                        "<H2><A NAME=\"A\">A</A></H2>\n"
                        "<A HREF=\"index/x0000000.htm#ADAMS\">ADAMS</A>(1), "
                        "<A HREF=\"index/x0000000.htm#\xC3\x81LVAREZ\">\xC3\x81LVAREZ</A>(1)"
                        "<H2><A NAME=\"B\">B</A></H2>\n"
                        "<A HREF=\"index/x0000000.htm#BAKER\">BAKER</A>(1)"
                        "<H2><A NAME=\"\xC3\x89\">\xC3\x89</A></H2>\n"
                        "<A HREF=\"index/x0000000.htm#\xC3\x89VORA\">\xC3\x89VORA</A>(1)<BR><BR>"),
              std::string::npos)
        << page;
    // The index has one heading per group letter and links to each of them.
    const std::string index = Site("index/x0000000.htm");
    // Three headings, not four: the accented A surname shares the A heading, while the accented E
    // surname keeps a heading of its own.
    EXPECT_EQ(Count(index, "<H2><A NAME=\"xInd"), 3u);
    EXPECT_NE(index.find("<A HREF=\"x0000000.htm#xIndA\">A</A>, "
                         "<A HREF=\"x0000000.htm#xIndB\">B</A>, "
                         "<A HREF=\"x0000000.htm#xInd\xC3\x89\">\xC3\x89</A><BR>\n"),
              std::string::npos)
        << index;
}

// Blocks of 2, five to a page: Anna and Carl fill block x0 and Dora starts x2, all on one page
// with one separator between. The title spans the first and last rows. Carl's birth has a place
// but no date, and his cell stays empty even with places asked for.
TEST_F(SiteExport, IndexPageWholeWithBlocksEventsAndLinks) {
    testing::PartitionGuard partition(20, 2, 5, false);
    options.IncludePlaceOfBirthInIndex = true;
    options.HomePage = "home.htm";
    options.EMailAddress = "a@b";
    Import(
        Indi(1, "Anna /BAKER/",
             "1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n1 DEAT\n2 DATE 2 FEB 1970\n2 PLAC York\n") +
        Indi(2, "Carl /BAKER/", "1 BIRT\n2 PLAC Hull\n") +
        Indi(3, "Dora /CLARK/", "1 BIRT\n2 DATE ABT 1920\n"));
    Export();
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"index/x0000000.htm", "people/p0000000.htm",
                                                     "surnames.htm"}));

    const std::string letters =
        "<A HREF=\"x0000000.htm#xIndB\">B</A>, <A HREF=\"x0000000.htm#xIndC\">C</A>";
    // The relative home page gets "../" because index pages sit one folder below the site; compare
    // the absolute one in a later test.
    const std::string navigationEnd =
        "\nGo To <A HREF=\"../surnames.htm\">List Of Surnames</A><BR>\n"
        "Go To <A HREF=\"../home.htm\">Home Page</A><BR>\n"
        "For further information email: <A HREF=\"&#109;&#97;&#105;&#108;&#116;&#111;&#58;"
        "&#97;&#64;&#98;\">&#97;&#64;&#98;</A><BR>\n"
        "<HR>\n</DIV>";
    // Rows alternate plain, bold, plain from the first. Only the first row of each surname carries
    // the surname's anchor.
    EXPECT_EQ(
        Site("index/x0000000.htm"),
        Head("Index: BAKER, Anna - CLARK, Dora") +
            "<A NAME=\"x0\"></A>\n<H1>Index Of People</H1>\n"
            "<TABLE>\n"
            "<TR><TD><BR><H2><A NAME=\"xIndB\">B" +
            std::string(kLetterRowEnd) +
            "<TR><TD><A NAME=\"BAKER\"></A><A HREF=\"../people/p0000000.htm#I0\">BAKER, Anna</A>"
            "</TD><TD WIDTH=\"25\"></TD><TD><I>B. </I>1 JAN 1900 (Leeds)"
            "</TD><TD WIDTH=\"25\"></TD><TD><I>D. </I>2 FEB 1970 (York)</TD></TR>\n"
            "<TR><TD><B><A HREF=\"../people/p0000000.htm#I1\">BAKER, Carl</A></B>"
            "</TD><TD WIDTH=\"25\"></TD><TD></TD><TD WIDTH=\"25\"></TD><TD></TD></TR>\n"
            "</TABLE>\n"
            "<DIV><HR>\n" +
            letters + ", <A HREF=\"x0000000.htm#x2\">Next</A><BR>\n" + navigationEnd + kSeparator +
            "<A NAME=\"x2\"></A>\n<H1>Index Of People</H1>\n"
            "<TABLE>\n"
            "<TR><TD><BR><H2><A NAME=\"xIndC\">C" +
            std::string(kLetterRowEnd) +
            "<TR><TD><A NAME=\"CLARK\"></A><A HREF=\"../people/p0000000.htm#I2\">CLARK, Dora</A>"
            "</TD><TD WIDTH=\"25\"></TD><TD><I>B. </I>ABT 1920"
            "</TD><TD WIDTH=\"25\"></TD><TD></TD></TR>\n"
            "</TABLE>\n"
            "<DIV><HR>\n"
            "<A HREF=\"x0000000.htm#x0\">Prev</A> , " +
            letters + "<BR>\n" + navigationEnd + std::string(kTail));
    // The toggle carries on into the next export: its first row is bold.
    EXPECT_TRUE(GetIndexBoldToggle());
}

// Without IncludePlaceOfBirthInIndex no place is written. The burial still fills the last column,
// which starts with an italic label.
TEST_F(SiteExport, IndexLeavesOutPlacesUnlessAsked) {
    testing::PartitionGuard partition(20, 20, 5, false);
    Import(Indi(1, "Anna /BAKER/",
                "1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n1 BURI\n2 DATE 1970\n2 PLAC York\n"));
    Export();
    const std::string page = Site("index/x0000000.htm");
    EXPECT_NE(page.find("<TD><I>B. </I>1 JAN 1900</TD><TD WIDTH=\"25\"></TD><TD><I>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("Leeds"), std::string::npos);
    EXPECT_EQ(page.find("York"), std::string::npos);
}

// Blocks of 15 put positions 0, 15 and 30 on one index page. At 20 per people page, 40 individuals
// need p0000000 and p0000001. Only the middle block has both Prev and Next, hence two of each.
TEST_F(SiteExport, IndexBlocksOfFortyIndividuals) {
    testing::PartitionGuard partition(20, 15, 5, false);
    Import(People(1, 40, "SMITH"));
    Export();
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"index/x0000000.htm", "people/p0000000.htm",
                                                     "people/p0000001.htm", "surnames.htm"}));
    const std::string page = Site("index/x0000000.htm");
    const std::string letters = "<A HREF=\"x0000000.htm#xIndS\">S</A>";
    EXPECT_EQ(Count(page, "<H1>Index Of People</H1>"), 3u);
    for (const char* anchor : {"<A NAME=\"x0\">", "<A NAME=\"x15\">", "<A NAME=\"x30\">"}) {
        EXPECT_NE(page.find(anchor), std::string::npos) << anchor;
    }
    EXPECT_EQ(Count(page, kSeparator), 2u);
    // Separators follow the first two blocks only.
    EXPECT_NE(page.find("</DIV>" + kSeparator + "<A NAME=\"x15\">"), std::string::npos);
    EXPECT_NE(page.find("</DIV>" + kSeparator + "<A NAME=\"x30\">"), std::string::npos);
    EXPECT_NE(page.find("<DIV><HR>\n" + letters + ", <A HREF=\"x0000000.htm#x15\">Next</A><BR>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<DIV><HR>\n<A HREF=\"x0000000.htm#x0\">Prev</A> , " + letters +
                        ", <A HREF=\"x0000000.htm#x30\">Next</A><BR>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<DIV><HR>\n<A HREF=\"x0000000.htm#x15\">Prev</A> , " + letters +
                        "<BR>\n\nGo To"),
              std::string::npos);
    EXPECT_EQ(Count(page, ">Prev</A>"), 2u);
    EXPECT_EQ(Count(page, ">Next</A>"), 2u);
    EXPECT_TRUE(page.ends_with("<HR>\n</DIV></BODY>\n</HTML>\n"));
}

// With 75 rows per index page, the 76th individual (position 75) opens x0000001.htm. The first
// page holds blocks 0 to 60 and has four separators, and its last block's Next crosses pages to
// #x75. That person sits on people page 75 / 20 = 3.
TEST_F(SiteExport, IndexOfSeventySixStartsASecondPage) {
    testing::PartitionGuard partition(20, 15, 5, false);
    Import(People(1, 76, "SMITH"));
    Export();
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"index/x0000000.htm", "index/x0000001.htm",
                                                     "people/p0000000.htm", "people/p0000001.htm",
                                                     "people/p0000002.htm", "people/p0000003.htm",
                                                     "surnames.htm"}));
    const std::string first = Site("index/x0000000.htm");
    EXPECT_EQ(Count(first, kSeparator), 4u);
    EXPECT_NE(first.find("<A HREF=\"x0000001.htm#x75\">Next</A>"), std::string::npos);
    EXPECT_TRUE(first.starts_with(Head("Index: SMITH, G000 - SMITH, G074")));

    const std::string second = Site("index/x0000001.htm");
    EXPECT_EQ(second,
              Head("Index: SMITH, G075 - SMITH, G075") +
                  "<A NAME=\"x75\"></A>\n<H1>Index Of People</H1>\n"
                  "<TABLE>\n"
                  "<TR><TD><B><A HREF=\"../people/p0000003.htm#I75\">SMITH, G075</A></B>"
                  "</TD><TD WIDTH=\"25\"></TD><TD></TD><TD WIDTH=\"25\"></TD><TD></TD></TR>\n"
                  "</TABLE>\n"
                  "<DIV><HR>\n"
                  "<A HREF=\"x0000000.htm#x60\">Prev</A> , "
                  "<A HREF=\"x0000000.htm#xIndS\">S</A><BR>\n"
                  "\nGo To <A HREF=\"../surnames.htm\">List Of Surnames</A><BR>\n"
                  "<HR>\n</DIV>" +
                  std::string(kTail));
}

// With only an unknown surname there is no letter link, so the navigation goes straight from
// "<HR>\n" to "Go To". The name reads ", John".
TEST_F(SiteExport, SingleIndividualWithoutSurnameHasNoNavigationLine) {
    testing::PartitionGuard partition(20, 20, 5, false);
    Import(Indi(1, "John //"));
    Export();
    EXPECT_EQ(Site("index/x0000000.htm"),
              Head("Index: , John - , John") +
                  "<A NAME=\"x0\"></A>\n<H1>Index Of People</H1>\n"
                  "<TABLE>\n"
                  "<TR><TD><A NAME=\"(UNKNOWN_SURNAME)\"></A>"
                  "<A HREF=\"../people/p0000000.htm#I0\">, John</A>"
                  "</TD><TD WIDTH=\"25\"></TD><TD></TD><TD WIDTH=\"25\"></TD><TD></TD></TR>\n"
                  "</TABLE>\n"
                  "<DIV><HR>\n"
                  "\nGo To <A HREF=\"../surnames.htm\">List Of Surnames</A><BR>\n"
                  "<HR>\n</DIV>" +
                  std::string(kTail));
}

// In the flat layout every file sits in the site folder, so no link in the index climbs with
// "../".
TEST_F(SiteExport, FlatLayoutLinksWithoutFolders) {
    testing::PartitionGuard partition(20, 20, 5, true);
    options.IncludeStyleSheetRef = true;
    options.StyleSheetName = "style.css";
    options.HomePage = "home.htm";
    Import(Indi(1, "Anna /BAKER/"));
    Export();
    EXPECT_EQ(SiteFiles(),
              (std::vector<std::string>{"p0000000.htm", "surnames.htm", "x0000000.htm"}));
    const std::string index = Site("x0000000.htm");
    EXPECT_TRUE(index.starts_with(Head("Index: BAKER, Anna - BAKER, Anna", "style.css")));
    EXPECT_NE(index.find("<A HREF=\"p0000000.htm#I0\">BAKER, Anna</A>"), std::string::npos);
    EXPECT_NE(index.find("\nGo To <A HREF=\"surnames.htm\">List Of Surnames</A><BR>\n"
                         "Go To <A HREF=\"home.htm\">Home Page</A><BR>\n"),
              std::string::npos);
    EXPECT_EQ(index.find("../"), std::string::npos);
    EXPECT_NE(Site("surnames.htm").find("<A HREF=\"x0000000.htm#BAKER\">BAKER</A>(1)"),
              std::string::npos);
}

// A home page with a scheme, even in capitals, is linked as given rather than prefixed with "../"
// like the relative one.
TEST_F(SiteExport, AbsoluteHomePageIsLinkedUnchangedFromTheIndex) {
    testing::PartitionGuard partition(20, 20, 5, false);
    options.HomePage = "HTTPS://example.org/";
    Import(Indi(1, "Anna /BAKER/"));
    Export();
    EXPECT_NE(Site("index/x0000000.htm").find("Go To <A HREF=\"HTTPS://example.org/\">Home Page"),
              std::string::npos);
}

// Three rows go plain, bold, plain, which leaves the toggle set, so the next export's first row is
// bold. The bold tag then comes after the surname anchor.
TEST_F(SiteExport, RowsAlternatePlainAndBoldAcrossExports) {
    testing::PartitionGuard partition(20, 20, 5, false);
    Import(People(1, 3, "SMITH"));
    Export();
    const std::string first = Site("index/x0000000.htm");
    EXPECT_NE(first.find("<TD><A NAME=\"SMITH\"></A><A HREF"), std::string::npos);
    EXPECT_NE(first.find("<TD><B><A HREF=\"../people/p0000000.htm#I1\">"), std::string::npos);
    EXPECT_NE(first.find("<TD><A HREF=\"../people/p0000000.htm#I2\">"), std::string::npos);
    Export();
    const std::string second = Site("index/x0000000.htm");
    EXPECT_NE(second.find("<TD><A NAME=\"SMITH\"></A><B><A HREF"), std::string::npos);
    EXPECT_NE(second.find("<TD><A HREF=\"../people/p0000000.htm#I1\">"), std::string::npos);
}

TEST_F(SiteExport, ReportsStatusAndProgressPerPhase) {
    testing::PartitionGuard partition(20, 20, 5, false);
    options.IncludeNotes = true;
    Import(People(1, 3, "SMITH"));
    windowManager.statusTexts.clear();
    windowManager.progress.clear();
    Export();
    EXPECT_EQ(windowManager.statusTexts,
              (std::vector<std::string>{"Exporting Surnames", "Exporting Index Files",
                                        "Exporting Individuals", "Exporting Notes"}));
    // Index phase 0, 33, 66; then 0 before the individuals and 0 before the notes.
    EXPECT_EQ(windowManager.progress.front(), 0);
    // Only the index phase's first three values are checked; the later phases' values are not
    // pinned here.
    EXPECT_EQ(std::vector<int>(windowManager.progress.begin(), windowManager.progress.begin() + 3),
              (std::vector<int>{0, 33, 66}));
}

// With case ignored in the collation, the three sort by given name: Al, Bo, Cy. A new group starts
// wherever neighbouring surnames differ in bytes, so SMITH appears twice around Smith.
// GetIndividual takes the zero-based record index, so 1 is Bo.
TEST_F(SiteExport, SurnamesEqualInCollationButNotInBytesFormSeparateGroups) {
    testing::PartitionGuard partition(20, 20, 5, false);
    windowManager.ignoreCase = true;
    Import(Indi(1, "Al /SMITH/") + Indi(2, "Bo /Smith/") + Indi(3, "Cy /SMITH/"));
    Export();
    EXPECT_NE(Site("surnames.htm")
                  .find("<H2><A NAME=\"S\">S</A></H2>\n"
                        "<A HREF=\"index/x0000000.htm#SMITH\">SMITH</A>(1), "
                        "<A HREF=\"index/x0000000.htm#Smith\">Smith</A>(1), "
                        "<A HREF=\"index/x0000000.htm#SMITH\">SMITH</A>(1)<BR><BR>"),
              std::string::npos)
        << Site("surnames.htm");
    EXPECT_EQ(tree.GetIndividual(1)->sortPosition(), 1u);
    EXPECT_EQ(tree.GetIndividual(2)->sortPosition(), 2u);
}

// The folder has no trailing separator and does not exist yet. The pages still land inside it,
// with its parent and sub-folders made.
TEST_F(SiteExport, FolderWithoutTrailingSeparatorAndSortPositions) {
    testing::PartitionGuard partition(20, 20, 5, false);
    options.Folder = PathOf("out/site");
    Import(Indi(1, "Bea /SMITH/") + Indi(2, "Al /SMITH/") + Indi(3, "Cy /ADAMS/"));
    Export();
    EXPECT_TRUE(Exists(PathOf("out/site/surnames.htm")));
    EXPECT_TRUE(Exists(PathOf("out/site/index/x0000000.htm")));
    // Sort positions follow name order: ADAMS Cy, SMITH Al, SMITH Bea.
    EXPECT_EQ(tree.GetIndividual(2)->sortPosition(), 0u);
    EXPECT_EQ(tree.GetIndividual(1)->sortPosition(), 1u);
    EXPECT_EQ(tree.GetIndividual(0)->sortPosition(), 2u);
}

// A file sits where a parent folder must go, so making the folder fails. The export stops at its
// first page, and the thrown failure names that page and the system's reason.
TEST_F(SiteExport, FolderThatCannotBeMadeEndsTheExport) {
    std::ofstream(PathOf("blocker")) << "file";
    options.Folder = PathOf("blocker") + "/site/";
    try {
        Export();
        ADD_FAILURE() << "no failure raised";
    } catch (const std::ios_base::failure& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "Can not open file for writing: " + PathOf("blocker") +
                      "/site/surnames.htm (Not a directory)");
    }
}

}  // namespace
}  // namespace tavorin
