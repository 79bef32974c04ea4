/*
 * Exports a small tree, in which every datum of one living person carries a "QQSECRET" marker,
 * with LivingPeople set to 1 and to 2 under three chart layouts, and checks that no marker reaches
 * any written file while the dead parents are still published. SetUp imports the tree and turns on
 * notes, both charts and birth places in the index. ExportInto then exports into a named folder
 * and returns every regular file with its text. At 1 the living person keeps her name, entry
 * anchor and links. At 2 hidden people appear as "Living" in relatives' entries and charts and are
 * left out of the surname list and indexes. A run at 0 shows that each marker would otherwise
 * reach the site.
 */
#include "html/site_privacy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../settings/partition_guard.h"
#include "../settings/gendex_guard.h"
#include "site_checker.h"
#include "site_fixture.h"

namespace tavorin {
namespace {

namespace fs = std::filesystem;

// Zelda Vexmoor (born 1990) is living; every kind of data of hers carries a marker starting
// with "QQSECRET". Her parents Adam Quorvath and Berta Kell are long dead; her husband Paul
// Other and her son Tim Other are living. (The test's window manager does not upper-case.)
constexpr std::string_view kTree =
    "0 @I1@ INDI\n1 NAME Zelda /Vexmoor/\n1 NAME Zee /QQSECRETALIAS/\n"
    "1 BIRT\n2 DATE QQSECRETBIRTHDATE 1990\n2 PLAC QQSECRETBIRTHPLACE\n2 NOTE QQSECRETBIRTHNOTE\n"
    "1 RESI\n2 DATE QQSECRETRESIDATE 2010\n2 PLAC QQSECRETRESIPLACE\n2 _WITN QQSECRETWITNESS\n"
    "1 OCCU QQSECRETOCCUPATION\n2 DATE 2012\n1 ADDR QQSECRETADDRESS\n"
    "1 EVEN QQSECRETEVENTVALUE\n2 TYPE QQSECRETEVENTTYPE\n"
    "1 NOTE QQSECRETPERSONNOTE\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 NAME Adam /Quorvath/\n1 BIRT\n2 DATE 1900\n2 PLAC Leeds\n"
    "1 DEAT\n2 DATE 1970\n"
    "0 @I5@ INDI\n1 NAME Berta /Kell/\n1 DEAT\n"
    "0 @I3@ INDI\n1 NAME Paul /Other/\n1 BIRT\n2 DATE 1985\n"
    "0 @I4@ INDI\n1 NAME Tim /Other/\n1 BIRT\n2 DATE QQSECRETSONBIRTH 2015\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I5@\n1 CHIL @I1@\n1 MARR\n2 DATE 1950\n"
    "1 NOTE Parents' wedding\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I1@\n1 CHIL @I4@\n"
    "1 MARR\n2 DATE QQSECRETMARRDATE 2014\n2 PLAC QQSECRETMARRPLACE\n2 NOTE QQSECRETMARRNOTE\n"
    "1 NOTE QQSECRETFAMILYNOTE\n";

class SitePrivacyTest : public testing::SiteTest {
  protected:
    void SetUp() override {
        SiteTest::SetUp();
        // Imported once here so that every test in the suite works on the same five people and two
        // families.
        Import(kTree);
        options.IncludeNotes = true;
        options.IncludeAncestorChart = true;
        options.NumAncestorGenerations = 4;
        options.IncludeDescendentChart = true;
        options.NumDescendentGenerations = 3;
        options.AncestorIndent = 4;
        options.DescendentIndent = 4;
        options.IncludePlaceOfBirthInIndex = true;
        // A fixed year keeps the living count at 3 (Zelda, Paul born 1985, Tim born 2015) whatever
        // the date the test runs.
        options.CurrentYear = 2026;
    }

    // Exports into `folder` and returns the text of every file written, each after its name.
    std::vector<std::pair<std::string, std::string>> ExportInto(const std::string& folder) {
        // Each call names its own folder, so files left by an earlier export in the same test are
        // never read back as this one's.
        options.Folder = PathOf(folder);
        Export();
        std::vector<std::pair<std::string, std::string>> files;
        // Only regular files are kept; their names are made relative to the folder so that failure
        // messages name the page plainly.
        for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) {
            if (entry.is_regular_file()) {
                files.emplace_back(fs::relative(entry.path(), PathOf(folder)).string(),
                                   ReadFile(entry.path().string()));
            }
        }
        return files;
    }

    // Turns the text index on with a comma separator, so index.txt is among the files searched for
    // markers.
    testing::GendexGuard gendex{true, ",", true};
};

struct Layout {
    // Puts both the ancestor and the descendant chart on pages of their own.
    bool separateCharts;
    // Handed to the partition guard as its last argument.
    bool flat;
};

TEST_F(SitePrivacyTest, NoDataOfALivingPersonReachesAnyFile) {
    // Three layouts times two LivingPeople values gives six exports, numbered site0 to site5 by
    // `run`.
    const Layout layouts[] = {{false, false}, {true, false}, {true, true}};
    int run = 0;
    for (const int livingPeople : {1, 2}) {
        for (const Layout& layout : layouts) {
            SCOPED_TRACE("LivingPeople " + std::to_string(livingPeople) + ", separate charts " +
                         std::to_string(layout.separateCharts) + ", flat " +
                         std::to_string(layout.flat));
            // Declared inside the loop, so the partition settings hold for this one export only.
            testing::PartitionGuard partition{20, 15, 5, layout.flat};
            options.LivingPeople = livingPeople;
            options.SeparateAncestorChart = layout.separateCharts;
            options.SeparateDescendentChart = layout.separateCharts;
            const std::string folder = "site" + std::to_string(run++);
            const auto files = ExportInto(folder);
            ASSERT_FALSE(files.empty());
            bool fatherShown = false;
            for (const auto& [name, text] : files) {
                // Holds at both levels: a marker in any file, page or index.txt, fails for that
                // file.
                EXPECT_EQ(text.find("QQSECRET"), std::string::npos) << name;
                // Names are checked only at 2, because at 1 the living keep their names by design.
                if (livingPeople == 2) {
                    for (const char* hidden : {"Zelda", "Vexmoor", "Paul Other", "Tim Other"}) {
                        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << name;
                    }
                }
                // Adam must appear in at least one file, so hiding the living has not hidden
                // everyone.
                fatherShown = fatherShown || text.find("Adam Quorvath") != std::string::npos;
            }
            // The dead are published as before.
            EXPECT_TRUE(fatherShown);

            // Besides privacy, the site must still be whole: at most the first ten problems from
            // each check are printed.
            const test::SiteCheck check = test::CheckSite(PathOf(folder));
            EXPECT_TRUE(check.problems.empty()) << test::FirstLines(check.problems, 10);
            const std::vector<std::string> pages = test::CheckPages(PathOf(folder));
            EXPECT_TRUE(pages.empty()) << test::FirstLines(pages, 10);
            // All three living people are counted at either level, so the count does not depend on
            // how much is hidden.
            EXPECT_EQ(result.livingCount, 3u);
        }
    }
}

TEST_F(SitePrivacyTest, NamesOnlyKeepsTheLivingPersonsEntryAndLinks) {
    options.LivingPeople = 1;
    ExportInto("site");
    const std::string people = Site("people/p0000000.htm");
    // The living person's entry anchor survives, so links to her still land on an entry.
    EXPECT_NE(people.find("<A NAME=\"I" + std::to_string(Record(1)) + "\">"), std::string::npos);
    // Tim's entry links to his mother by name, since at 1 names are kept.
    EXPECT_NE(people.find("<LI><B> Mother:</B> " + Link(1)), std::string::npos);
    // The father's events stay; the living son's birth after his link does not.
    EXPECT_NE(people.find("1900, Leeds"), std::string::npos);
    // The link is followed at once by the end of the item, so Tim's birth, which holds a marker,
    // is not written.
    EXPECT_NE(people.find("<B>Child:</B> " + Link(4) + "</LI>"), std::string::npos);
    const std::string index = Site("index/x0000000.htm");
    EXPECT_NE(index.find("Vexmoor"), std::string::npos);
    // The surname list counts Zelda under her surname.
    EXPECT_NE(Site("surnames.htm").find("Vexmoor</A>(1)"), std::string::npos);
    // The parents' family keeps its notes; the living couple's family has none to show.
    EXPECT_NE(Site("mnotes/m0000000.htm").find("Parents' wedding"), std::string::npos);
}

TEST_F(SitePrivacyTest, HiddenPeopleAreLivingInTheirRelativesEntriesAndCharts) {
    options.LivingPeople = 2;
    ExportInto("site");
    const std::string people = Site("people/p0000000.htm");
    // Adam's entry names his daughter, and his descendant chart her and her family.
    EXPECT_NE(people.find("<B>Child:</B> Living</LI>"), std::string::npos);
    // Generation 2 of Adam's descendant chart is Zelda, written as Living.
    EXPECT_NE(people.find("2 Living\n"), std::string::npos);
    // Her husband, listed as a spouse line under her, is hidden the same way.
    EXPECT_NE(people.find("  =Living\n"), std::string::npos);
    // Generation 3, the son, is Living too.
    EXPECT_NE(people.find("3 Living\n"), std::string::npos);
    // Only the two dead parents are on the site.
    const std::string surnames = Site("surnames.htm");
    EXPECT_NE(surnames.find("Quorvath</A>(1)"), std::string::npos);
    EXPECT_NE(surnames.find("Kell</A>(1)"), std::string::npos);
    // Two people rows (the dead parents) plus two letter rows.
    EXPECT_EQ(Count(Site("index/x0000000.htm"), "<TR><TD>"), 2u + 2u);  // 2 letter rows
    // One header line plus one row for each dead parent.
    EXPECT_EQ(Count(Site("index.txt"), "\n"), 1u + 2u);
}

// So that the tests above prove something: at 0 every marker is on the site.
TEST_F(SitePrivacyTest, EveryMarkerIsShownAtZero) {
    options.LivingPeople = 0;
    std::string site;
    // All files are joined so that a marker counts as shown wherever it lands.
    for (const auto& [name, text] : ExportInto("site")) {
        site += text;
    }
    for (const char* marker :
         {"QQSECRETALIAS", "QQSECRETBIRTHDATE", "QQSECRETBIRTHPLACE", "QQSECRETBIRTHNOTE",
          "QQSECRETRESIDATE", "QQSECRETRESIPLACE", "QQSECRETOCCUPATION", "QQSECRETADDRESS",
          "QQSECRETEVENTVALUE", "QQSECRETEVENTTYPE", "QQSECRETWITNESS", "QQSECRETPERSONNOTE",
          "QQSECRETSONBIRTH", "QQSECRETMARRDATE", "QQSECRETMARRPLACE", "QQSECRETMARRNOTE",
          "QQSECRETFAMILYNOTE"}) {
        EXPECT_NE(site.find(marker), std::string::npos) << marker;
    }
    // At 0 nobody is counted as living, unlike the count of 3 in the runs above.
    EXPECT_EQ(result.livingCount, 0u);
}

}  // namespace
}  // namespace tavorin
