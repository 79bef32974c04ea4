#include "gedcom/living_status.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "events/event_kind.h"
#include "events/gen_event.h"
#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"

namespace tavorin {

namespace {

constexpr int kUnknownYear = INT_MAX;

bool IsDeathLike(EventKind kind) {
    return IsDeathKind(kind) || kind == EventKind::Prob || kind == EventKind::Will;
}

// Lowers `year` to the earliest year of `events`; returns whether one of them is death-like.
bool ScanEvents(const EventList& events, int& year) {
    bool deathLike = false;
    for (const GenEvent& event : events) {
        deathLike = deathLike || IsDeathLike(event.GetKind());
        int eventYear = 0;
        if (event.GetYear(eventYear)) {
            year = std::min(year, eventYear);
        }
    }
    return deathLike;
}

void Lower(std::vector<int>& years, std::int64_t record, int year) {
    if (record >= 0 && static_cast<std::uint64_t>(record) < years.size()) {
        int& current = years[static_cast<std::size_t>(record)];
        current = std::min(current, year);
    }
}

int YearOf(const std::vector<int>& years, std::int64_t record) {
    if (record < 0 || static_cast<std::uint64_t>(record) >= years.size()) {
        return kUnknownYear;
    }
    return years[static_cast<std::size_t>(record)];
}

// One more link of relatives: `next` gets what each person's parents, partners and children in
// `latest` say about the birth of each person without a year of their own (`own`). Where the
// person's own dates and the relatives' disagree, the person's own win: when unsure, living.
void SpreadOneStep(const FamilyTree& tree, const std::vector<int>& own,
                   const std::vector<int>& latest, std::vector<int>& next) {
    const auto lower = [&](std::int64_t record, int year) {
        if (YearOf(own, record) == kUnknownYear) {
            Lower(next, record, year);
        }
    };
    for (std::uint64_t index = 0; index < tree.familySlotCount(); ++index) {
        const Family* family = tree.GetFamily(static_cast<std::int64_t>(index));
        if (family == nullptr) {
            continue;
        }
        const std::int64_t parents[2] = {family->husband(), family->wife()};
        const int parentYears[2] = {YearOf(latest, parents[0]), YearOf(latest, parents[1])};
        for (int i = 0; i < 2; ++i) {
            if (parentYears[i] != kUnknownYear) {
                lower(parents[1 - i], parentYears[i] + LivingStatus::kPartnerGap);
            }
        }
        for (const ChildLink& link : family->children()) {
            const int childYear = YearOf(latest, link.child);
            for (int i = 0; i < 2; ++i) {
                if (childYear != kUnknownYear) {
                    lower(parents[i], childYear - LivingStatus::kChildGap);
                }
                if (parentYears[i] != kUnknownYear) {
                    lower(link.child, parentYears[i] + LivingStatus::kParentGap);
                }
            }
        }
    }
}

}  // namespace

LivingStatus::LivingStatus(const FamilyTree& tree, const LivingRule& rule)
    : reasons_(tree.individualSlotCount(), LivingReason::kNoRecord) {
    const std::size_t count = reasons_.size();
    // The earliest own year of each person, and who has a death-like event.
    std::vector<int> own(count, kUnknownYear);
    std::vector<bool> deathLike(count, false);
    for (std::size_t record = 0; record < count; ++record) {
        if (const Individual* person = tree.GetIndividual(static_cast<std::int64_t>(record))) {
            deathLike[record] = ScanEvents(person->events(), own[record]);
        }
    }
    // A marriage or another family event is an event in the life of both partners.
    for (std::uint64_t index = 0; index < tree.familySlotCount(); ++index) {
        const Family* family = tree.GetFamily(static_cast<std::int64_t>(index));
        if (family == nullptr) {
            continue;
        }
        int year = kUnknownYear;
        ScanEvents(family->events(), year);
        if (year != kUnknownYear) {
            Lower(own, family->husband(), year);
            Lower(own, family->wife(), year);
        }
    }

    // Every step reads the years of the step before, so the result does not depend on the
    // order of the records and reaches exactly kRelativeSteps links far.
    std::vector<int> latest = own;
    std::vector<int> next;
    for (int step = 0; step < kRelativeSteps; ++step) {
        next = latest;
        SpreadOneStep(tree, own, latest, next);
        if (next == latest) {
            break;
        }
        latest.swap(next);
    }

    const auto longAgo = [&](int year) {
        return year != kUnknownYear && rule.currentYear - year > rule.livingYears;
    };
    for (std::size_t record = 0; record < count; ++record) {
        const Individual* person = tree.GetIndividual(static_cast<std::int64_t>(record));
        if (person == nullptr) {
            continue;
        }
        LivingReason reason;
        if (rule.honourRestrictions && person->restricted()) {
            reason = LivingReason::kRestricted;
        } else if (deathLike[record]) {
            reason = LivingReason::kDeathEvent;
        } else if (longAgo(own[record])) {
            reason = LivingReason::kOldOwnYear;
        } else if (longAgo(latest[record])) {
            reason = LivingReason::kOldRelativeYear;
        } else if (latest[record] != kUnknownYear) {
            reason = LivingReason::kRecentYears;
        } else {
            reason = LivingReason::kNoDates;
        }
        reasons_[record] = reason;
        if (reason >= LivingReason::kRestricted) {
            ++livingCount_;
        }
    }
}

std::string_view DescribeLivingReason(LivingReason reason) {
    switch (reason) {
        case LivingReason::kNoRecord:
            return "no record";
        case LivingReason::kDeathEvent:
            return "death event";
        case LivingReason::kOldOwnYear:
            return "old own dates";
        case LivingReason::kOldRelativeYear:
            return "old dates of relatives";
        case LivingReason::kRestricted:
            return "restricted";
        case LivingReason::kNoDates:
            return "no dates";
        case LivingReason::kRecentYears:
            return "recent dates";
    }
    return {};
}

int SystemCurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace tavorin
