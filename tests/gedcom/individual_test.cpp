/*
 * Checks how an Individual reads its NAME values, parent-family links and events, both by calling
 * its methods directly and by importing small GEDCOM texts through the ImportedTree fixture. A
 * first name fills the given names, upper-cased surname and suffix, and each later name becomes a
 * Name event. Parent-family links are kept sorted by pedigree, and the pedigree comes from a PEDI
 * line directly under the FAMC line. Further cases cover the birth-year estimate, which tags
 * become events, and the order CompareNames gives.
 */
#include "gedcom/individual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/event_kinds.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "services/string_setter.h"
#include "tree_fixture.h"

namespace tavorin {
namespace {

using testing::FakeWindowManager;
using testing::ImportedTree;

// One row: the raw NAME value, followed by the given names, surname, suffix and full name expected
// after ReadName.
struct NameCase {
    std::string value;
    std::string given;
    std::string surname;
    std::string suffix;
    std::string fullName;
};

TEST(Individual, ReadNameSplitsGivenNamesSurnameAndSuffix) {
    // The surname runs from the first slash to the last, so inner slashes stay ("de/la/ Cruz").
    // With no closing slash it runs to the end of the value. Whitespace around each part is
    // trimmed. With all three parts empty the full name is "(Name Unknown)".
    const NameCase cases[] = {
        {"John Henry /Smith/", "John Henry", "SMITH", "", "John Henry SMITH"},
        {"John /Smith/ Jr.", "John", "SMITH", "Jr.", "John SMITH Jr."},
        {"/Smith/", "", "SMITH", "", " SMITH"},
        {"Smith", "Smith", "", "", "Smith"},
        {"John /de/la/ Cruz/ III", "John", "DE/LA/ CRUZ", "III", "John DE/LA/ CRUZ III"},
        {"Mary /van Dyke", "Mary", "VAN DYKE", "", "Mary VAN DYKE"},
        {" \tAnn  /  Lee  /  Sr. \t", "Ann", "LEE", "Sr.", "Ann LEE Sr."},
        {"", "", "", "", "(Name Unknown)"},
        {"//", "", "", "", "(Name Unknown)"},
        {"/ / III", "", "", "III", " III"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.value);
        FakeWindowManager wm;
        Individual person;
        person.ReadName(c.value, wm);
        EXPECT_EQ(person.givenNames(), c.given);
        EXPECT_EQ(person.surname(), c.surname);
        EXPECT_EQ(person.suffix(), c.suffix);
        EXPECT_EQ(person.FullName(), c.fullName);
        // A first name read into an empty person adds no event.
        EXPECT_EQ(person.events().Size(), 0u);
    }
}

TEST(Individual, SecondNameBecomesANameEvent) {
    FakeWindowManager wm;
    Individual person;
    person.ReadName("John /Smith/", wm);
    person.ReadName("Jack /Smith/", wm);
    person.ReadName("Johnny", wm);
    EXPECT_EQ(person.FullName(), "John SMITH");
    ASSERT_EQ(person.events().Size(), 2u);
    std::vector<std::string> texts;
    for (const GenEvent& event : person.events()) {
        ASSERT_EQ(event.GetKind(), EventKind::Name);
        texts.emplace_back(static_cast<const NameEvent&>(event).GetText());
    }
    // An event's text joins given names, surname and suffix with single spaces even when parts are
    // empty, which gives "Jack SMITH " and "Johnny  " (two spaces).
    EXPECT_EQ(texts, (std::vector<std::string>{"Jack SMITH ", "Johnny  "}));
}

// A suffix alone fills the name, so the next ReadName becomes an event instead of replacing it.
TEST(Individual, NameWithOnlyASuffixStillCountsAsAName) {
    FakeWindowManager wm;
    Individual person;
    person.ReadName("// Jr.", wm);
    person.ReadName("Tom /Hart/", wm);
    EXPECT_EQ(person.FullName(), " Jr.");
    EXPECT_EQ(person.events().Size(), 1u);
}

// Flattens the links into (family, pedigree) pairs so a whole ordering can be compared in one
// EXPECT_EQ.
std::vector<std::pair<std::int64_t, int>> ParentLinks(const Individual& person) {
    std::vector<std::pair<std::int64_t, int>> links;
    for (const ParentFamilyLink& link : person.parentFamilies()) {
        links.emplace_back(link.family, link.pedigree);
    }
    return links;
}

TEST(Individual, AddParentFamilyPutsBirthFamiliesFirstLatestFirst) {
    Individual person;
    person.AddParentFamily(10, kPedigreeFoster, false);
    person.AddParentFamily(11, kPedigreeBirth, false);
    person.AddParentFamily(12, kPedigreeAdopted, false);
    person.AddParentFamily(13, kPedigreeBirth, false);
    person.AddParentFamily(14, kPedigreeSealing, false);
    person.AddParentFamily(15, kPedigreeAdopted, false);
    using Links = std::vector<std::pair<std::int64_t, int>>;
    // Pedigree order is birth 0, adopted 1, foster 2, sealing 3. Within birth the latest added
    // comes first (13 before 11), while the two adopted links keep the order they were added in
    // (12 before 15).
    EXPECT_EQ(ParentLinks(person), (Links{{13, 0}, {11, 0}, {12, 1}, {15, 1}, {10, 2}, {14, 3}}));

    // An existing link stays without replace and moves with it.
    person.AddParentFamily(12, kPedigreeBirth, false);
    // Without replace a repeated family adds no second link and keeps its adopted pedigree.
    EXPECT_EQ(ParentLinks(person).size(), 6u);
    // With replace, family 12 becomes a birth family and, as the latest one, moves to the front;
    // the count stays six.
    person.AddParentFamily(12, kPedigreeBirth, true);
    EXPECT_EQ(ParentLinks(person), (Links{{12, 0}, {13, 0}, {11, 0}, {15, 1}, {10, 2}, {14, 3}}));
}

// Only these exact lower-case words are recognised; a capitalised or space-padded value falls back
// to birth (0) with no label.
TEST(Individual, PedigreeComesFromTheExactPediValue) {
    struct Case {
        std::string pedi;
        int pedigree;
        std::string_view childLabel;
    };
    const Case cases[] = {
        {"adopted", 1, " [Adopted]"},
        {"foster", 2, " [Fostered]"},
        {"sealing", 3, " [Sealed]"},
        {"Adopted", 0, ""},
        {"birth", 0, ""},
        {"adopted ", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pedi);
        // The FAMC pointer creates family slot 0, so the child list of family 0 must show the same
        // pedigree as the person's link.
        ImportedTree imported("0 @I1@ INDI\n1 FAMC @F1@\n2 PEDI " + c.pedi + "\n");
        ASSERT_EQ(imported.Person(0).parentFamilies().size(), 1u);
        EXPECT_EQ(imported.Person(0).parentFamilies()[0].pedigree, c.pedigree);
        const auto& children = imported.tree.GetChildren(0);
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(children[0].pedigree, c.pedigree);
        EXPECT_EQ(children[0].pedigreeLabel(), c.childLabel);
    }
}

TEST(Individual, PediUnderAnotherLineOrTooDeepIsNotRead) {
    ImportedTree imported(
        "0 @I1@ INDI\n1 FAMC @F1@\n2 SOUR @S1@\n3 PEDI adopted\n2 PEDI foster\n"
        "1 FAMC @F2@\n2 PEDI adopted\n2 PEDI Sealed\n");
    using Links = std::vector<std::pair<std::int64_t, int>>;
    // The PEDI under SOUR is one level too deep and is ignored, so @F1@ (family 0) takes foster
    // from its own PEDI. @F2@ (family 1) keeps adopted despite the later "Sealed". The adopted
    // link sorts before the foster one.
    EXPECT_EQ(ParentLinks(imported.Person(0)), (Links{{1, 1}, {0, 2}}));
}

TEST(Individual, LaterBirthFamilyComesFirst) {
    // Family slots are numbered by first use: @F1@ 0, @F2@ 1, the empty identifier 2. The latest
    // birth family is listed first.
    ImportedTree imported("0 @I1@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n1 FAMC\n");
    using Links = std::vector<std::pair<std::int64_t, int>>;
    // A FAMC without pointer links to the family of the empty identifier.
    EXPECT_EQ(ParentLinks(imported.Person(0)), (Links{{2, 0}, {1, 0}, {0, 0}}));
    // Pointers create three family slots, but no FAM record exists, so the family count is zero.
    EXPECT_EQ(imported.tree.familySlotCount(), 3u);
    EXPECT_EQ(imported.tree.GetFamilyCount(), 0u);
}

// Spouse links come only from family records: a lone FAMS creates neither a link nor a family
// slot.
TEST(Individual, FamsAloneMakesNoSpouseLink) {
    ImportedTree imported("0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n");
    EXPECT_TRUE(imported.Person(0).spouseFamilies().empty());
    EXPECT_EQ(imported.tree.familySlotCount(), 0u);
}

TEST(Individual, EstimatesBirthYear) {
    struct Case {
        const char* name;
        std::string events;
        EstimatedYear expected;
    };
    // Expected values trace back from a typical age: an EVEN in 1875 gives 1850 (age 25) and a
    // death in 1970 gives 1900. A dated birth or christening is taken as the year itself. "JAN 85"
    // yields no year.
    const Case cases[] = {
        {"dated birth", "1 BIRT\n2 DATE 12 JAN 1900\n", {1900, true}},
        {"undated event before a dated birth",
         "1 RESI\n2 PLAC Town\n1 BIRT\n2 DATE ABT 1850\n",
         {1850, true}},
        {"no birth, an event with typical age 25", "1 EVEN\n2 DATE 1875\n", {1850, true}},
        {"christening counts as a birth", "1 CHR\n2 DATE 1777\n", {1777, true}},
        {"undated birth, dated death", "1 BIRT\n1 DEAT\n2 DATE 1970\n", {1900, true}},
        {"no year anywhere", "1 BIRT\n2 DATE JAN 85\n1 OCCU Smith\n", {0, false}},
        {"no events", "", {0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedTree imported("0 @I1@ INDI\n" + c.events);
        EstimatedYear year = imported.Person(0).EstimateBirthYear();
        EXPECT_EQ(year.known, c.expected.known);
        // An unknown estimate leaves the year unspecified, so it is compared only when known.
        if (c.expected.known) {
            EXPECT_EQ(year.year, c.expected.year);
        }
    }
}

TEST(Individual, ReadsEventsAndSkipsWhatItDoesNotKnow) {
    ImportedTree imported(
        "0 @I1@ INDI\n1 NAME Ann /Berg/\n2 GIVN Ann\n3 _X deep\n2 SURN Berg\n1 SEX F\n"
        "1 _CUSTOM value\n2 DATE 1800\n1 BIRT\n2 DATE 1900\n1 DEAT Y\n2 DATE 1970\n"
        "1 OCCU Baker\n2 DATE 1930\n1 FACT Tall\n2 TYPE Height\n1 EVEN\n1 SOUR @S1@\n"
        "2 PAGE 3\n1 NOTE Own note\n");
    const Individual& person = imported.Person(0);
    EXPECT_EQ(person.FullName(), "Ann BERG");
    std::vector<std::string> labels;
    for (const GenEvent& event : person.events()) {
        labels.emplace_back(event.GetLabel());
    }
    // Death, read second, comes last. FACT takes its label from TYPE. _CUSTOM, SOUR and the
    // GIVN/SURN sub-lines add no events.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Birth", "Occupation", "Height", "Event", "Death"}));
    EXPECT_EQ(person.note().GetNote().Text(), "Own note");
    EXPECT_TRUE(person.HasNotes());
}

TEST(Individual, RecordWithoutSubLinesLeavesThePersonEmpty) {
    // The first INDI has no sub-lines but still occupies record 0, so both records count.
    ImportedTree imported("0 @I1@ INDI\n0 @I2@ INDI\n1 NAME Bo /Ek/\n");
    EXPECT_EQ(imported.Person(0).FullName(), "(Name Unknown)");
    EXPECT_EQ(imported.Person(1).FullName(), "Bo EK");
    EXPECT_EQ(imported.tree.GetIndividualCount(), 2u);
}

TEST(Individual, CompareNamesComparesSurnamesThenGivenNames) {
    FakeWindowManager wm;
    Individual a;
    Individual b;
    Individual c;
    a.ReadName("Zed /Adams/", wm);
    b.ReadName("Al /Baker/", wm);
    c.ReadName("al /baker/", wm);
    // Surname decides first: Adams sorts before Baker though Zed follows Al.
    EXPECT_LT(CompareNames(a, b, wm), 0);
    EXPECT_GT(CompareNames(b, a, wm), 0);
    // Names differing only in letter case compare equal.
    EXPECT_EQ(CompareNames(b, c, wm), 0);
}

}  // namespace
}  // namespace tavorin
