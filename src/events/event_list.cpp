/*
 * Keeps an owning, exactly sized array of events in date order and finds the first birth or death
 * in it. Insert looks for the slot, builds a new array one entry larger and moves the pointers
 * across. The Find methods walk with begin/end, so they leave the list's cursor where it is.
 */
#include "events/event_list.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace tavorin {

namespace {

// Whether `listed` orders after `added`: by year when both have one and the years differ,
// otherwise by typical age.
bool OrdersAfter(const GenEvent& listed, const GenEvent& added, bool addedHasYear, int addedYear) {
    int listedYear = 0;
    if (addedHasYear && listed.GetYear(listedYear) && listedYear != addedYear) {
        return listedYear > addedYear;
    }
    return listed.GetTypicalAge() > added.GetTypicalAge();
}

}  // namespace

void EventList::Insert(std::unique_ptr<GenEvent> event) {
    if (!event) {
        return;
    }
    // count_ is 32 bits wide, so one more event would wrap it to zero.
    if (count_ == std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Too many events in one record");
    }
    int year = 0;
    const bool hasYear = event->GetYear(year);
    std::uint32_t at = 0;
    // Equal keys do not order after, so the new event goes past them. Example: with Birth 1900
    // (age 0) and Death 1970 (age 70) listed, an undated event of typical age 25 is compared by
    // age and lands at index 1.
    while (at < count_ && !OrdersAfter(*items_[at], *event, hasYear, year)) {
        ++at;
    }
    // The allocation happens before anything is moved, so if it fails the list is left as it was.
    auto items = std::make_unique<std::unique_ptr<GenEvent>[]>(count_ + 1);
    for (std::uint32_t i = 0; i < at; ++i) {
        items[i] = std::move(items_[i]);
    }
    items[at] = std::move(event);
    for (std::uint32_t i = at; i < count_; ++i) {
        items[i + 1] = std::move(items_[i]);
    }
    items_ = std::move(items);
    ++count_;
}

template <typename Wanted>
const GenEvent* EventList::FindFirst(Wanted wanted) const {
    for (const GenEvent& event : *this) {
        if (wanted(event)) {
            return &event;
        }
    }
    return nullptr;
}

const GenEvent* EventList::FindBirth() const {
    return FindFirst(
        [](const GenEvent& event) { return IsBirthKind(event.GetKind()) && event.IsIncluded(); });
}

const GenEvent* EventList::FindBirth(const EventSelectionValues& selection) const {
    return FindFirst([&](const GenEvent& event) {
        return IsBirthKind(event.GetKind()) && event.IsIncludedIn(selection);
    });
}

const GenEvent* EventList::FindDeath() const {
    return FindFirst(
        [](const GenEvent& event) { return IsDeathKind(event.GetKind()) && event.IsIncluded(); });
}

const GenEvent* EventList::FindDeath(const EventSelectionValues& selection) const {
    return FindFirst([&](const GenEvent& event) {
        return IsDeathKind(event.GetKind()) && event.IsIncludedIn(selection);
    });
}

}  // namespace tavorin
