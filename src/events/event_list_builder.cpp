/*
 * Stages one record's events in a vector of keyed entries and hands them to an EventList at the
 * end. Start takes the list's events out, Insert places each new one by the list's rule using the
 * stored keys, and Finish moves the pointers into one exactly sized array.
 */
#include "events/event_list_builder.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tavorin {

EventListBuilder::Entry EventListBuilder::Keyed(std::unique_ptr<GenEvent> event) {
    Entry entry;
    // GetYear fills entry.year. The key is taken once, before the event is moved into the entry.
    entry.hasYear = event->GetYear(entry.year);
    entry.typicalAge = event->GetTypicalAge();
    entry.event = std::move(event);
    return entry;
}

void EventListBuilder::Start(EventList& list) {
    // A list still being staged first gets its events back, before the staging is reused.
    Finish();
    entries_.reserve(list.count_);
    for (std::uint32_t i = 0; i < list.count_; ++i) {
        entries_.push_back(Keyed(std::move(list.items_[i])));
    }
    list.items_.reset();
    list.count_ = 0;
    list_ = &list;
}

void EventListBuilder::Insert(std::unique_ptr<GenEvent> event) {
    if (!event) {
        return;
    }
    if (entries_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Too many events in one record");
    }
    Entry added = Keyed(std::move(event));
    // Before the first staged event that orders after the new one: by year when both have one
    // and the years differ, otherwise by typical age.
    std::size_t at = 0;
    for (; at < entries_.size(); ++at) {
        const Entry& listed = entries_[at];
        if ((added.hasYear && listed.hasYear && listed.year != added.year)
                ? listed.year > added.year
                : listed.typicalAge > added.typicalAge) {
            break;
        }
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(added));
}

void EventListBuilder::Finish() {
    if (list_ == nullptr) {
        return;
    }
    // The array is built before the list is touched, so a failed allocation leaves the list and
    // the staging unchanged. With no events the list gets a null array.
    std::unique_ptr<std::unique_ptr<GenEvent>[]> items;
    if (!entries_.empty()) {
        items = std::make_unique<std::unique_ptr<GenEvent>[]>(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            items[i] = std::move(entries_[i].event);
        }
    }
    list_->items_ = std::move(items);
    list_->count_ = static_cast<std::uint32_t>(entries_.size());
    // clear keeps the vector's capacity for the next record.
    entries_.clear();
    list_ = nullptr;
}

}  // namespace tavorin
