#pragma once

#include <memory>
#include <vector>

#include "events/event_list.h"

namespace tavorin {

// Builds the event list of one record while the record is read, then hands the events to the
// list in one allocation of exactly their number. Each staged event keeps its ordering key
// (whether its date yields a year, the year, its typical age) beside it, so placing an event
// neither rescans the dates of those already staged nor asks them for their typical age, and
// the staging keeps its capacity from record to record.
//
// The resulting order is exactly the one that successive EventList::Insert calls give: Start
// takes over the list's events as they stand, Insert places each new event among them by the
// same rule, Finish gives them back.
//
// Between Start and Finish the list itself is empty; the staged events belong to the builder
// and are destroyed with it. Build finishes on an exception too.
class EventListBuilder {
  public:
    EventListBuilder() = default;
    EventListBuilder(const EventListBuilder&) = delete;
    EventListBuilder& operator=(const EventListBuilder&) = delete;

    // Begins staging for `list`, taking over its events in their order. A list still being
    // staged is finished first.
    void Start(EventList& list);
    // Takes ownership of `event` and places it as EventList::Insert would. A null event is
    // ignored. Precondition: a list is being staged.
    void Insert(std::unique_ptr<GenEvent> event);
    // Moves the staged events into the list given to Start and ends the staging; nothing
    // happens when no list is being staged. When the allocation fails the staging is unchanged.
    void Finish();

    // Stages `list`, calls `read` (which Inserts the record's events) and finishes, also when
    // `read` throws: the list then keeps every event staged before the failure.
    template <typename Read>
    void Build(EventList& list, Read&& read) {
        Start(list);
        try {
            read();
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }

  private:
    struct Entry {
        std::unique_ptr<GenEvent> event;
        int year = 0;
        int typicalAge = 0;
        bool hasYear = false;
    };

    // `event` with its ordering key.
    static Entry Keyed(std::unique_ptr<GenEvent> event);

    std::vector<Entry> entries_;
    EventList* list_ = nullptr;
};

}  // namespace tavorin
