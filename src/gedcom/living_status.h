#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavorin {

class FamilyTree;

// Why a person counts as living or deceased. kNoRecord stands for an empty slot; the three
// after it mean deceased, the rest living.
enum class LivingReason : std::uint8_t {
    kNoRecord,         // no individual in the slot
    kDeathEvent,       // a death, burial, cremation, probate or will, dated or not
    kOldOwnYear,       // an own event (or an event of an own family) more than LivingYears ago
    kOldRelativeYear,  // a year of a parent, partner or child, with the generation gap
    kRestricted,       // RESN confidential or privacy, whatever the dates say
    kNoDates,          // neither the person nor a near relative has a year
    kRecentYears,      // the years known do not lie far enough back
};

// The years and gaps of the rule.
struct LivingRule {
    // An event more than this many years before `currentYear` means the person is deceased.
    int livingYears = 100;
    // The year that counts as now.
    int currentYear = 0;
    // Whether RESN confidential / privacy makes a person living.
    bool honourRestrictions = true;
};

// Who in a tree counts as living, decided once per export in time linear in the size of the
// tree. The rule, for each person:
//
// 1. A death-like event (DEAT, BURI, CREM, PROB, WILL), with or without a date: deceased.
// 2. Otherwise the person's latest possible birth year B is worked out: the earliest year of
//    the person's own events and of the events of the families in which the person is a
//    partner. For a person without such a year, B comes from what the relatives say, within
//    kRelativeSteps links (the smallest of these):
//    - a child's B less kChildGap (parents are at least that much older than their children);
//    - a parent's B plus kParentGap (parents are at most that much older);
//    - a partner's B plus kPartnerGap (partners are at most that far apart in age).
//    When currentYear - B is more than livingYears the person is deceased. A person's own
//    years are never overruled by the relatives' (when the data disagree, living is safer).
// 3. Everyone else is living, in particular anyone without a year anywhere near.
// With `honourRestrictions`, a person whose record carries RESN confidential or privacy is
// living regardless of 1 and 2.
//
// Years come from the dates as GenEvent::GetYear reads them; include flags play no part (a
// hidden kind of event still tells whether someone has died).
class LivingStatus {
  public:
    static constexpr int kChildGap = 15;
    static constexpr int kParentGap = 60;
    static constexpr int kPartnerGap = 25;
    static constexpr int kRelativeSteps = 3;

    // Nobody is living: the status of an export that shows everyone.
    LivingStatus() = default;
    // Applies `rule` to every individual of `tree`.
    LivingStatus(const FamilyTree& tree, const LivingRule& rule);

    // True when individual `record` counts as living; false for empty slots and -1.
    bool IsLiving(std::int64_t record) const {
        return record >= 0 && static_cast<std::uint64_t>(record) < reasons_.size() &&
               reasons_[static_cast<std::size_t>(record)] >= LivingReason::kRestricted;
    }
    // The rule that decided for individual `record`. Precondition: the slot holds an individual.
    LivingReason ReasonOf(std::int64_t record) const {
        return reasons_[static_cast<std::size_t>(record)];
    }
    // How many individuals count as living.
    std::uint64_t LivingCount() const { return livingCount_; }

  private:
    std::vector<LivingReason> reasons_;
    std::uint64_t livingCount_ = 0;
};

// A few words naming `reason`, for the living report: "death event", "old own dates",
// "old dates of relatives", "restricted", "no dates", "recent dates".
std::string_view DescribeLivingReason(LivingReason reason);

// The current year by the system clock, in local time.
int SystemCurrentYear();

}  // namespace tavorin
