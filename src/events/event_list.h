#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "events/gen_event.h"

namespace tavorin {

// The ordered, owning list of the events of one individual or family.
//
// Order: Insert places a new event before the first listed event whose key is greater than
// the new event's key, where the keys are the two years when both events yield a year and the
// years differ, and otherwise the two typical ages. Equal keys keep file order. The list is
// never re-sorted, so a list that mixes dated and undated events is ordered only as far as
// these pairwise decisions go.
//
// EventListBuilder (events/event_list_builder.h) builds a list in the same order with one
// allocation; the readers of records use it.
//
// The list carries one iteration cursor (First / HasMore / Next), so only one such walk can be
// under way at a time; begin() / end() give a cursor-free read-only walk.
class EventList {
  public:
    EventList() = default;
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;

    // Takes ownership of `event` and places it by the ordering rule. A null event is ignored.
    void Insert(std::unique_ptr<GenEvent> event);

    // Sets the cursor to the first event.
    void First() { cursor_ = 0; }
    // True while the cursor is not past the last event.
    bool HasMore() const { return cursor_ < count_; }
    // The event under the cursor; moves the cursor on. Precondition: HasMore().
    GenEvent& Next() { return *items_[cursor_++]; }

    // The first event in list order that is a BirthEvent (or a christening or baptism, which
    // derive from it) and whose kind is included; null when none.
    const GenEvent* FindBirth() const;
    const GenEvent* FindBirth(const EventSelectionValues& selection) const;
    // The first included event of a kind derived from DeathEvent (death, burial, cremation);
    // null when none.
    const GenEvent* FindDeath() const;
    // The same two with the include flags of `selection` instead of the program-wide ones.
    const GenEvent* FindDeath(const EventSelectionValues& selection) const;

    // Hints for a reader that is about to visit the list: asks the processor, without waiting,
    // for the table of events, or (once the table is at hand) for the first `most` events.
    void PrefetchTable() const { __builtin_prefetch(items_.get()); }
    void PrefetchEvents(std::size_t most) const {
        for (std::size_t at = 0; at < most && at < count_; ++at) {
            __builtin_prefetch(items_[at].get());
        }
    }

    std::size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    const GenEvent& operator[](std::size_t index) const { return *items_[index]; }

    class ConstIterator {
      public:
        explicit ConstIterator(const std::unique_ptr<GenEvent>* at) : at_(at) {}
        const GenEvent& operator*() const { return **at_; }
        const GenEvent* operator->() const { return at_->get(); }
        ConstIterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const ConstIterator&) const = default;

      private:
        const std::unique_ptr<GenEvent>* at_;
    };
    ConstIterator begin() const { return ConstIterator(items_.get()); }
    ConstIterator end() const { return ConstIterator(items_.get() + count_); }

  private:
    template <typename Wanted>
    const GenEvent* FindFirst(Wanted wanted) const;

    // Builds lists in one allocation during import.
    friend class EventListBuilder;

    // Exactly `count_` entries: lists hold a handful of events, and a million of them must not
    // carry spare capacity.
    std::unique_ptr<std::unique_ptr<GenEvent>[]> items_;
    std::uint32_t count_ = 0;
    std::uint32_t cursor_ = 0;
};

}  // namespace tavorin
