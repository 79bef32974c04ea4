/*
 * Tests how families and individuals order their links and how an import builds them. AddChild and
 * AddSpouseFamily keep links sorted by year, with ties staying in insertion order. A link with an
 * unknown year borrows its predecessor's year, or INT_MIN when there is none, so it stays where it
 * was added. The import tests run GEDCOM text through ImportedTree and check several rules:
 * children placed by birth year, spouse families by family year, MARR lines valued N ignored, the
 * last HUSB and WIFE winning, and which events feed EstimateYear.
 */
#include "gedcom/family.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "services/string_setter.h"
#include "tree_fixture.h"

namespace tavorin {
namespace {

using testing::FakeWindowManager;
using testing::ImportedTree;

// (child, year, known)
using Children = std::vector<std::tuple<std::int64_t, int, bool>>;
// (family, year, known)
using Spouses = std::vector<std::tuple<std::int64_t, int, bool>>;

// Flattens each child link into a (child, year, yearKnown) tuple, so a whole list can be checked
// with one EXPECT_EQ.
Children ChildrenOf(const Family& family) {
    Children children;
    for (const ChildLink& link : family.children()) {
        children.emplace_back(link.child, link.year, link.yearKnown);
    }
    return children;
}

Spouses SpousesOf(const Individual& person) {
    Spouses spouses;
    for (const SpouseFamilyLink& link : person.spouseFamilies()) {
        spouses.emplace_back(link.family, link.year, link.yearKnown);
    }
    return spouses;
}

TEST(Family, AddChildOrdersByYearAndAppendsUnknownYears) {
    Family family;
    family.AddChild(1, 0, false, kPedigreeBirth, false);
    family.AddChild(2, 1860, true, kPedigreeBirth, false);
    family.AddChild(3, 1850, true, kPedigreeBirth, false);
    family.AddChild(4, 0, false, kPedigreeBirth, false);
    // Child 5 ties with child 3 on 1850 and goes after it, so equal years keep the order they were
    // added.
    family.AddChild(5, 1850, true, kPedigreeAdopted, false);
    // The first unknown year had no link before it and keeps the smallest int, so later links
    // with known years go after it; the second copies its predecessor's year.
    EXPECT_EQ(ChildrenOf(family), (Children{{1, INT_MIN, false},
                                            {3, 1850, true},
                                            {5, 1850, true},
                                            {2, 1860, true},
                                            {4, 1860, false}}));
    // Index 2 is child 5, whose adopted pedigree gives a label with a leading space.
    EXPECT_EQ(family.children()[2].pedigreeLabel(), " [Adopted]");

    // Child 1 is already linked, and with the last argument false the call changes nothing.
    family.AddChild(1, 1855, true, kPedigreeBirth, false);
    EXPECT_EQ(family.children().size(), 5u);
    // With true, the existing link is moved: child 1 leaves its INT_MIN place and lands between
    // 1850 and 1860 with a known year. Child 4 keeps the 1860 it borrowed earlier.
    family.AddChild(1, 1855, true, kPedigreeBirth, true);
    EXPECT_EQ(
        ChildrenOf(family),
        (Children{
            {3, 1850, true}, {5, 1850, true}, {1, 1855, true}, {2, 1860, true}, {4, 1860, false}}));
}

TEST(Family, SpouseFamiliesOrderByYear) {
    Individual person;
    person.AddSpouseFamily(0, 1860, true);
    person.AddSpouseFamily(1, 1850, true);
    person.AddSpouseFamily(2, 0, false);
    person.AddSpouseFamily(1, 1850, true);
    // The duplicate family 1 is accepted again after the first 1850 link. Family 2, with an
    // unknown year, borrowed 1860 from family 0, which was last when it was added.
    EXPECT_EQ(SpousesOf(person),
              (Spouses{{1, 1850, true}, {1, 1850, true}, {0, 1860, true}, {2, 1860, false}}));
}

TEST(Family, FamilyYearForTheSpouseLinks) {
    struct Case {
        const char* name;
        bool withChildren;  // children born 1855 and 1852, read before the family
        std::string lines;
        int year;
        bool known;
    };
    // Without a usable marriage date, the year is one less than the earliest child birth: births
    // in 1855 and 1852 give 1852 - 1 = 1851. Without children either, the year is INT_MIN and
    // unknown.
    const Case cases[] = {
        {"marriage dated 1850", true, "1 MARR\n2 DATE 1850\n", 1850, true},
        {"no marriage: the year before the first child's birth", true, "", 1851, true},
        {"marriage N: the year comes from the children", true, "1 MARR N\n2 DATE 1700\n", 1851,
         true},
        {"the last marriage decides, even without a year", true,
         "1 MARR\n2 DATE 1850\n1 MARR\n2 PLAC Town\n", 1851, true},
        {"marriage n and no children", false, "1 MARR n\n2 DATE 1700\n", INT_MIN, false},
        {"no marriage, no children", false, "1 DIV\n2 DATE 1900\n", INT_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string children = c.withChildren ? "0 @C1@ INDI\n1 BIRT\n2 DATE 1855\n1 FAMC @F1@\n"
                                                "0 @C2@ INDI\n1 BIRT\n2 DATE 1852\n1 FAMC @F1@\n"
                                              : "";
        // The child records come before the FAM record, so their birth years are already read when
        // the family is linked.
        ImportedTree imported(children + "0 @F1@ FAM\n1 HUSB @H@\n1 WIFE @W@\n" + c.lines);
        const Family& family = imported.FamilyAt(0);
        // Both partners must get the same link year from the family.
        for (std::int64_t partner : {family.husband(), family.wife()}) {
            ASSERT_EQ(imported.Person(partner).spouseFamilies().size(), 1u);
            const SpouseFamilyLink& link = imported.Person(partner).spouseFamilies()[0];
            EXPECT_EQ(link.yearKnown, c.known);
            EXPECT_EQ(link.year, c.year);
        }
    }
}

TEST(Family, MarriageWithValueNIsNotAnEvent) {
    // MARR N and DIV n are not events, in either letter case, and the NOTE under the ignored
    // marriage is dropped too. Only the bare MARR counts, and the family ends up with no notes.
    ImportedTree imported("0 @F1@ FAM\n1 MARR N\n2 DATE 1700\n2 NOTE text\n1 MARR\n1 DIV n\n");
    EXPECT_EQ(imported.FamilyAt(0).events().Size(), 1u);
    EXPECT_FALSE(imported.FamilyAt(0).HasNotes());
}

TEST(Family, ChildrenOrderByBirthYear) {
    ImportedTree imported(
        "0 @F1@ FAM\n1 CHIL @C1@\n1 CHIL @C2@\n1 CHIL @C3@\n"
        "0 @C1@ INDI\n1 BIRT\n2 DATE 1860\n1 FAMC @F1@\n"
        "0 @C2@ INDI\n1 CHR\n2 DATE 1850\n1 FAMC @F1@\n"
        "0 @C3@ INDI\n1 NAME No /Year/\n1 FAMC @F1@\n");
    // CHIL first appended the three without a year; each INDI record then re-placed its child.
    EXPECT_EQ(ChildrenOf(imported.FamilyAt(0)),
              (Children{{1, 1850, true}, {0, 1860, true}, {2, 1860, false}}));
}

TEST(Family, ChildLinkedByChilOnlyIsPlacedWhenItsRecordIsRead) {
    ImportedTree imported(
        "0 @F1@ FAM\n1 CHIL @C1@\n1 CHIL @C2@\n"
        "0 @C2@ INDI\n1 BIRT\n2 DATE 1910\n0 @C1@ INDI\n1 BIRT\n2 DATE 1900\n");
    // C2's record is read first, yet C1 keeps index 0 from the CHIL line. The FAM record's CHIL
    // lines alone give C1 its parent family.
    EXPECT_EQ(ChildrenOf(imported.FamilyAt(0)), (Children{{0, 1900, true}, {1, 1910, true}}));
    ASSERT_EQ(imported.Person(0).parentFamilies().size(), 1u);
    EXPECT_EQ(imported.Person(0).parentFamilies()[0].family, 0);
}

TEST(Family, ChilForAnEarlierRecordWithoutFamcLinksNothing) {
    ImportedTree imported("0 @C1@ INDI\n1 BIRT\n2 DATE 1900\n0 @F1@ FAM\n1 CHIL @C1@\n");
    // The child's record was read before the family and has no FAMC line, so the CHIL line adds
    // nothing on either side.
    EXPECT_TRUE(imported.FamilyAt(0).children().empty());
    EXPECT_TRUE(imported.Person(0).parentFamilies().empty());
}

TEST(Family, AdoptedChildCarriesItsLabel) {
    ImportedTree imported("0 @F1@ FAM\n1 CHIL @C1@\n0 @C1@ INDI\n1 FAMC @F1@\n2 PEDI adopted\n");
    ASSERT_EQ(imported.tree.GetChildren(0).size(), 1u);
    // The lower-case PEDI value still gives the adopted label.
    EXPECT_EQ(imported.tree.GetChildren(0)[0].pedigreeLabel(), " [Adopted]");
}

TEST(Family, LastWifeAndHusbandLinesCount) {
    ImportedTree imported("0 @F1@ FAM\n1 WIFE @W1@\n1 WIFE @W2@\n1 HUSB @H1@\n");
    const Family& family = imported.FamilyAt(0);
    // W1, W2 and H1 get slots 0, 1 and 2. The second WIFE line replaces W1, who is left with no
    // spouse family. With no INDI records, none of the three slots is counted.
    EXPECT_EQ(family.wife(), 1);
    EXPECT_EQ(family.husband(), 2);
    EXPECT_TRUE(imported.Person(0).spouseFamilies().empty());
    EXPECT_EQ(imported.Person(1).spouseFamilies().size(), 1u);
    EXPECT_EQ(imported.Person(2).spouseFamilies().size(), 1u);
    EXPECT_EQ(imported.tree.GetIndividualCount(), 0u);
    EXPECT_EQ(imported.tree.individualSlotCount(), 3u);
}

TEST(Family, SpouseFamiliesOfAPersonOrderByFamilyYear) {
    ImportedTree imported(
        "0 @F1@ FAM\n1 HUSB @H@\n1 MARR\n2 DATE 1860\n"
        "0 @F2@ FAM\n1 HUSB @H@\n1 MARR\n2 DATE 1850\n"
        "0 @F3@ FAM\n1 HUSB @H@\n");
    // F3 has neither marriage nor children, so its year is unknown and borrows 1860 from the
    // family before it.
    EXPECT_EQ(SpousesOf(imported.Person(0)),
              (Spouses{{1, 1850, true}, {0, 1860, true}, {2, 1860, false}}));
}

TEST(Family, EstimateYearUsesOnlyLeadingBirthLikeEvents) {
    ImportedTree imported(
        "0 @F1@ FAM\n1 CHIL @C1@\n1 CHIL @C2@\n"
        // C1's undated birth is followed by a residence dated 1870, which ends the search.
        "0 @C1@ INDI\n1 RESI\n2 DATE 1870\n1 BIRT\n1 FAMC @F1@\n"
        "0 @C2@ INDI\n1 BIRT\n1 CHR\n2 DATE 1881\n1 FAMC @F1@\n");
    EstimatedYear year = imported.FamilyAt(0).EstimateYear(imported.tree);
    EXPECT_TRUE(year.known);
    // C1's undated birth is never reached, so the only year is C2's christening. The estimate is
    // that year itself, not one less as for the spouse-link year.
    EXPECT_EQ(year.year, 1881);
}

TEST(Family, ReadsFamilyEventsAndNotes) {
    ImportedTree imported(
        "0 @F1@ FAM\n1 ENGA\n2 DATE 1849\n1 MARR\n2 DATE 1850\n2 NOTE At church\n"
        "1 EVEN Party\n2 TYPE Feast\n1 CENS\n2 DATE 1851\n1 BIRT\n2 DATE 1700\n"
        "1 SOUR @S1@\n1 NOTE @N1@\n0 @N1@ NOTE Shared\n");
    const Family& family = imported.FamilyAt(0);
    std::vector<std::string> labels;
    for (const GenEvent& event : family.events()) {
        labels.emplace_back(event.GetLabel());
    }
    // The BIRT under FAM yields no family event and SOUR is skipped, while the EVEN is labelled by
    // its TYPE.
    EXPECT_EQ(labels, (std::vector<std::string>{"Engagement", "Marriage", "Feast", "Census"}));
    // The NOTE pointer resolves to the note record that comes later in the file.
    EXPECT_EQ(family.note().GetNote().Text(), "Shared");
    EXPECT_TRUE(family.HasNotes());
}

}  // namespace
}  // namespace tavorin
