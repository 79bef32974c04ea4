// Imports of the public sample files, and name order under real collation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "../support/sample_files.h"
#include "gedcom/family_tree.h"
#include "services/headless_window_manager.h"
#include "services/string_setter.h"
#include "services/text_services.h"
#include "tree_fixture.h"

namespace tavorin {
namespace {

using testing::Imported;
using testing::SamplePath;
using testing::TreeSummary;

// Each sample's individual and family counts. sortedIndividuals must hold one entry per
// individual. MINIMAL555 imports with none of either.
TEST(TreeSamples, EverySampleImportsWithItsCounts) {
    struct Case {
        const char* file;
        std::uint64_t individuals;
        std::uint64_t families;
    };
    const Case cases[] = {
        {"555SAMPLE.ged", 3, 2},  {"555SAMPLE16BE.ged", 3, 2}, {"555SAMPLE16LE.ged", 3, 2},
        {"MINIMAL555.ged", 0, 0}, {"SIMPLE.ged", 3, 1},        {"LTERCR.ged", 3, 1},
        {"LTERCRLF.ged", 3, 1},   {"LTERLF.ged", 3, 1},        {"LTERLFCR.ged", 3, 1},
        {"TGC551.ged", 15, 7},    {"TGC551LF.ged", 15, 7},     {"TGC55C.ged", 15, 7},
        {"TGC55CLF.ged", 15, 7},  {"allged.ged", 8, 4},        {"ansel.ged", 35, 1},
        {"UHLBOMCL.ged", 35, 1},  {"UHLCL.ged", 35, 1},        {"ULHBOMCL.ged", 35, 1},
        {"ULHC.ged", 35, 1},      {"ULHCL.ged", 35, 1},        {"ULHL.ged", 35, 1},
        {"ULHLC.ged", 35, 1},
    };
    TAVORIN_REQUIRE_SAMPLES();
    std::vector<std::string> names;
    for (const Case& c : cases) {
        names.emplace_back(c.file);
    }
    // All files are checked before any import, so missing samples stop the test once, up front.
    ASSERT_TRUE(testing::SamplesPresent(names));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh tree and window manager for each file, so nothing carries over between imports.
        FamilyTree tree;
        HeadlessWindowManager wm;
        ASSERT_TRUE(Imported(tree, SamplePath(c.file), wm));
        EXPECT_EQ(tree.GetIndividualCount(), c.individuals);
        EXPECT_EQ(tree.GetFamilyCount(), c.families);
        EXPECT_EQ(tree.sortedIndividuals().size(), c.individuals);
    }
}

// Files in one group must give identical TreeSummary text. The first file's summary becomes the
// reference for the rest of its group.
TEST(TreeSamples, VariantsOfOneFileGiveTheSameTree) {
    TAVORIN_REQUIRE_SAMPLES();
    const std::vector<std::vector<std::string_view>> groups = {
        {"555SAMPLE.ged", "555SAMPLE16BE.ged", "555SAMPLE16LE.ged"},
        {"LTERCR.ged", "LTERCRLF.ged", "LTERLF.ged", "LTERLFCR.ged"},
        {"TGC551.ged", "TGC551LF.ged"},
        {"TGC55C.ged", "TGC55CLF.ged"},
        {"UHLBOMCL.ged", "UHLCL.ged", "ULHBOMCL.ged", "ULHC.ged", "ULHCL.ged", "ULHL.ged",
         "ULHLC.ged"},
    };
    for (const auto& group : groups) {
        ASSERT_TRUE(testing::SamplesPresent(group));
        std::string first;
        for (std::string_view file : group) {
            SCOPED_TRACE(file);
            FamilyTree tree;
            HeadlessWindowManager wm;
            ASSERT_TRUE(Imported(tree, SamplePath(file), wm));
            std::string summary = TreeSummary(tree);
            // Every group has people, as the counts above show, so the first summary is not empty
            // and sets the reference.
            if (first.empty()) {
                first = summary;
            } else {
                EXPECT_EQ(summary, first);
            }
        }
    }
}

// In the summary, the name order puts Joe WILLIAMS (2) before Robert Eugene WILLIAMS (0), then
// Mary Ann WILSON (1). Joe is a child of family 0 with pedigree 0 and of family 1 with pedigree 1.
TEST(TreeSamples, Sample555LinksFamiliesByYearAndPedigree) {
    TAVORIN_REQUIRE_SAMPLES("555SAMPLE.ged");
    FamilyTree tree;
    HeadlessWindowManager wm;
    ASSERT_TRUE(Imported(tree, SamplePath("555SAMPLE.ged"), wm));
    EXPECT_EQ(TreeSummary(tree),
              "2 Joe WILLIAMS events 2 child of 0/0 child of 1/1\n"
              "0 Robert Eugene WILLIAMS events 4 partner in 0 partner in 1\n"
              "1 Mary Ann WILSON events 1 partner in 0\n");
    // The first family married in 1859; the second has no marriage, so its year is the one
    // before its child's birth in 1861.
    ASSERT_NE(tree.GetIndividual(0), nullptr);
    const auto& families = tree.GetIndividual(0)->spouseFamilies();
    ASSERT_EQ(families.size(), 2u);
    EXPECT_EQ(families[0].year, 1859);
    // 1860 is the child's birth year 1861 minus one.
    EXPECT_EQ(families[1].year, 1860);
    ASSERT_EQ(tree.GetChildren(1).size(), 1u);
    // The label carries its own leading blank.
    EXPECT_EQ(tree.GetChildren(1)[0].pedigreeLabel(), " [Adopted]");
    EXPECT_EQ(tree.GetIndividual(0)->sourceFile(), SamplePath("555SAMPLE.ged"));
    // The kept id has the leading @ but not the closing one.
    EXPECT_EQ(tree.GetIndividual(0)->gedcomId(), "@I1");
}

// Names whose order depends on the collation: accents, case, blanks, empty parts.
const char* const kCollationNames[] = {
    "Åsa /Öberg/",
    "asa /oberg/",
    "Zoe /Zander/",
    "Émile /Ångström/",
    "Emile /Angstrom/",
    "Ola /Ek/",
    "ola /ek/",
    "/Ek/",
    "Ek",
    "",
    "Anna /Åberg/",
    "Anna /Aberg/",
    "Anna /Aberg/",
    "Bo /Östlund/",
    "Bo /Ostlund/",
    "Ärla /Ahl/",
    "Arla /Ahl/",
    "Per /van der Berg/",
    "Per /Vanderberg/",
    "Ida /O'Neil/",
};

// Twenty people get ids in list order, and import numbers their records 0 to 19, which is what
// GetIndividual(i) and expected rely on. For each locale, stable_sort with CompareNames gives the
// expected order. sortedIndividuals must equal it exactly, so the two "Anna /Aberg/" records, 11
// and 12, must keep their record order.
TEST(TreeSamples, KeyedSortGivesThePairwiseOrderUnderRealCollation) {
    std::string records;
    int id = 0;
    for (const char* name : kCollationNames) {
        records += "0 @I" + std::to_string(id++) + "@ INDI\n";
        // The empty name gets no NAME line at all, so one person has no name.
        if (*name != '\0') {
            records += std::string("1 NAME ") + name + "\n";
        }
    }
    // One file is written once and imported again under each locale.
    std::string path = testing::WriteGedcom(records);
    for (const char* locale : {"C.UTF-8", "sv_SE.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Import and CompareNames both work through this window manager, built on this locale's
        // TextServices, so both use the same collation.
        TextServices text(locale);
        HeadlessWindowManager wm(text);
        FamilyTree tree;
        ASSERT_TRUE(Imported(tree, path, wm));
        std::vector<std::int64_t> expected(std::size(kCollationNames));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            expected[i] = static_cast<std::int64_t>(i);
        }
        std::stable_sort(expected.begin(), expected.end(), [&](std::int64_t a, std::int64_t b) {
            return CompareNames(*tree.GetIndividual(a), *tree.GetIndividual(b), wm) < 0;
        });
        EXPECT_EQ(tree.sortedIndividuals(), expected);
    }
}

}  // namespace
}  // namespace tavorin
