/*
 * Checks LivingStatus, which marks each imported individual as living or not under a LivingRule
 * and records a LivingReason for the decision. Each case imports a small GEDCOM text and queries
 * one person by its record index. The cases cover dates on the person, relatives' dates reached
 * through families, death-like events and RESN restrictions. Further tests cover the reach of
 * relatives, whether restrictions are honoured, empty slots and a default-constructed status.
 */
#include "gedcom/living_status.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gedcom/family_tree.h"
#include "tree_fixture.h"

namespace tavorin {
namespace {

using testing::ImportedTree;

// A fixed current year keeps the outcomes independent of the clock.
constexpr int kNow = 2026;

// The record index of the individual whose INDI line carried `id` ("@I1" for @I1@).
std::int64_t RecordOf(const FamilyTree& tree, std::string_view id) {
    // Scans every slot, placeholders included; empty slots return null and are skipped.
    for (std::uint64_t record = 0; record < tree.individualSlotCount(); ++record) {
        const Individual* person = tree.GetIndividual(static_cast<std::int64_t>(record));
        if (person != nullptr && person->gedcomId() == id) {
            return static_cast<std::int64_t>(record);
        }
    }
    // The failure names the missing identifier. The -1 returned is an index the status reports as
    // not living.
    ADD_FAILURE() << "no individual " << id;
    return -1;
}

// One case: a label for SCOPED_TRACE, the records to import, whose status is checked, and the
// expected reason.
struct RuleCase {
    std::string_view what;
    std::string_view records;
    std::string_view person;  // whose status the case checks
    LivingReason reason;
};

// Current year 2026 and LivingYears 100 throughout: a year before 1926 is more than 100 years
// ago.
TEST(LivingStatus, DecidesByTheRuleAndRecordsWhy) {
    // The year checks bracket the limit: born 1926 (100 years ago) is still recent, and 1925 is
    // old. The relative cases come in pairs, one on each side of the limit for a child, a parent
    // and a partner. An undated death, burial, cremation, probate or will outweighs a recent
    // birth. A privacy RESN at level 1 (any letter case) outweighs old dates; "locked", or a RESN
    // under an event, does not.
    const RuleCase cases[] = {
        {"dates on the person", "0 @I1@ INDI\n1 BIRT\n2 DATE 12 MAR 1890\n", "@I1",
         LivingReason::kOldOwnYear},
        {"a recent birth", "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n", "@I1", LivingReason::kRecentYears},
        {"no dates at all", "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 OCCU Baker\n", "@I1",
         LivingReason::kNoDates},
        {"a death without a date", "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n1 DEAT Y\n", "@I1",
         LivingReason::kDeathEvent},
        {"a burial only", "0 @I1@ INDI\n1 BURI\n2 PLAC Leeds\n", "@I1", LivingReason::kDeathEvent},
        {"a cremation only", "0 @I1@ INDI\n1 CREM\n", "@I1", LivingReason::kDeathEvent},
        {"probate only", "0 @I1@ INDI\n1 PROB\n", "@I1", LivingReason::kDeathEvent},
        {"a will only", "0 @I1@ INDI\n1 WILL\n", "@I1", LivingReason::kDeathEvent},
        {"born 99 years ago", "0 @I1@ INDI\n1 BIRT\n2 DATE 1927\n", "@I1",
         LivingReason::kRecentYears},
        {"born 100 years ago", "0 @I1@ INDI\n1 BIRT\n2 DATE 1926\n", "@I1",
         LivingReason::kRecentYears},
        {"born 101 years ago", "0 @I1@ INDI\n1 BIRT\n2 DATE 1925\n", "@I1",
         LivingReason::kOldOwnYear},
        {"any own event counts, not only the birth",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n1 RESI\n2 DATE ABT 1850\n", "@I1",
         LivingReason::kOldOwnYear},
        {"a marriage is an event of both partners",
         "0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1901\n",
         "@I2", LivingReason::kOldOwnYear},
        {"a child born 120 years ago",
         "0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n1 BIRT\n2 DATE 1906\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n",
         "@I1", LivingReason::kOldRelativeYear},
        {"a child born 85 years ago leaves the parent living",
         "0 @I1@ INDI\n0 @I2@ INDI\n1 BIRT\n2 DATE 1941\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n",
         "@I1", LivingReason::kRecentYears},
        {"a parent born 170 years ago",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1856\n0 @I2@ INDI\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n",
         "@I2", LivingReason::kOldRelativeYear},
        {"a parent born 150 years ago leaves the child living",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1876\n0 @I2@ INDI\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n",
         "@I2", LivingReason::kRecentYears},
        {"a partner born 130 years ago",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1896\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n",
         "@I2", LivingReason::kOldRelativeYear},
        {"a partner born 120 years ago leaves the other living",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1906\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n",
         "@I2", LivingReason::kRecentYears},
        {"a grandchild: two links",
         "0 @I1@ INDI\n0 @I2@ INDI\n1 FAMC @F1@\n0 @I3@ INDI\n1 BIRT\n2 DATE 1930\n1 FAMC @F2@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n",
         "@I1", LivingReason::kOldRelativeYear},
        {"the person's own recent dates outweigh a parent's old ones",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n0 @I2@ INDI\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n",
         "@I2", LivingReason::kRecentYears},
        {"a death of a relative says nothing of the person's age",
         "0 @I1@ INDI\n1 DEAT\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n", "@I2",
         LivingReason::kNoDates},
        {"RESN confidential outweighs old dates",
         "0 @I1@ INDI\n1 RESN confidential\n1 BIRT\n2 DATE 1800\n1 DEAT\n", "@I1",
         LivingReason::kRestricted},
        {"RESN privacy in capitals", "0 @I1@ INDI\n1 RESN PRIVACY\n1 BIRT\n2 DATE 1800\n", "@I1",
         LivingReason::kRestricted},
        {"RESN locked is no privacy wish", "0 @I1@ INDI\n1 RESN locked\n1 BIRT\n2 DATE 1800\n",
         "@I1", LivingReason::kOldOwnYear},
        {"a RESN under an event restricts only the event",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1800\n2 RESN privacy\n", "@I1", LivingReason::kOldOwnYear},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        ImportedTree imported(c.records);
        const LivingStatus status(imported.tree, LivingRule{100, kNow, true});
        const std::int64_t record = RecordOf(imported.tree, c.person);
        // Comparing descriptions makes a mismatch print readable text instead of enum numbers.
        EXPECT_EQ(DescribeLivingReason(status.ReasonOf(record)), DescribeLivingReason(c.reason));
        // Living holds exactly for reasons at or after kRestricted in the enum: restricted, recent
        // years and no dates.
        EXPECT_EQ(status.IsLiving(record), c.reason >= LivingReason::kRestricted);
    }
}

TEST(LivingStatus, RestrictionsCountOnlyWhenHonoured) {
    ImportedTree imported("0 @I1@ INDI\n1 RESN confidential\n1 BIRT\n2 DATE 1800\n");
    // With the third rule field false, the confidential RESN is ignored and the 1800 birth
    // decides.
    const LivingStatus status(imported.tree, LivingRule{100, kNow, false});
    EXPECT_EQ(status.ReasonOf(0), LivingReason::kOldOwnYear);
    EXPECT_FALSE(status.IsLiving(0));
}

// Four generations, only the youngest dated: with LivingYears 70 each link back adds 15 years
// of age, and the relatives' years reach three links far.
TEST(LivingStatus, RelativesCountWithinThreeLinks) {
    // A chain G4 → G3 → G2 → G1 → G0, each person the child in the family of the one before; only
    // G0 has a date.
    ImportedTree imported(
        "0 @G4@ INDI\n0 @G3@ INDI\n1 FAMC @F4@\n0 @G2@ INDI\n1 FAMC @F3@\n"
        "0 @G1@ INDI\n1 FAMC @F2@\n0 @G0@ INDI\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n"
        "0 @F4@ FAM\n1 HUSB @G4@\n1 CHIL @G3@\n0 @F3@ FAM\n1 HUSB @G3@\n1 CHIL @G2@\n"
        "0 @F2@ FAM\n1 HUSB @G2@\n1 CHIL @G1@\n0 @F1@ FAM\n1 HUSB @G1@\n1 CHIL @G0@\n");
    const LivingStatus status(imported.tree, LivingRule{70, kNow, true});
    const FamilyTree& tree = imported.tree;
    EXPECT_EQ(status.ReasonOf(RecordOf(tree, "@G0")), LivingReason::kRecentYears);
    EXPECT_EQ(status.ReasonOf(RecordOf(tree, "@G1")), LivingReason::kRecentYears);      // 1975
    EXPECT_EQ(status.ReasonOf(RecordOf(tree, "@G2")), LivingReason::kRecentYears);      // 1960
    EXPECT_EQ(status.ReasonOf(RecordOf(tree, "@G3")), LivingReason::kOldRelativeYear);  // 1945
    EXPECT_EQ(status.ReasonOf(RecordOf(tree, "@G4")), LivingReason::kNoDates);
    // G0 to G2 are recent and G4 has no dates, so only G3 is not living.
    EXPECT_EQ(status.LivingCount(), 4u);
}

TEST(LivingStatus, EmptySlotsAndTheDefaultStatusHoldNobodyLiving) {
    // The family's pointer to @I9@ makes a placeholder (record 1), a person without dates.
    ImportedTree imported("0 @I1@ INDI\n1 BIRT\n2 DATE 1800\n0 @F1@ FAM\n1 HUSB @I9@\n");
    // Record 0 is the 1800 birth (not living); record 1 is the undated placeholder for @I9@.
    const LivingStatus status(imported.tree, LivingRule{100, kNow, true});
    // Indices outside the slot range, negative or too large, count as not living rather than
    // failing.
    EXPECT_FALSE(status.IsLiving(-1));
    EXPECT_FALSE(status.IsLiving(1000));
    EXPECT_TRUE(status.IsLiving(1));
    EXPECT_EQ(status.ReasonOf(1), LivingReason::kNoDates);
    EXPECT_EQ(status.LivingCount(), 1u);

    // A default-constructed status holds no tree and reports nobody living.
    const LivingStatus nobody;
    EXPECT_FALSE(nobody.IsLiving(0));
    EXPECT_EQ(nobody.LivingCount(), 0u);
}

}  // namespace
}  // namespace tavorin
