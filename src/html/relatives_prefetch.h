#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavorin {

class FamilyTree;

// Asks the processor for the records the entries of the coming individuals will visit: the
// ancestors along the first parent family link, the descendants with their partners, the
// parents, partners and children of the individual itself, and the families between them. In
// name order these lie scattered over memory, and each is found through the one before, so a
// chart that walked them unaided would wait for memory at every step.
//
// The walks run ahead of the writer, pipelined: before each entry, every walk under way takes
// one more link of its chains (a tree slot, a record, its link list, the next slot), whose
// memory was asked for one entry earlier and has arrived meanwhile, and asks for the next. A
// walk starts kLead entries before its entry is written, enough links for the deepest charts.
// Nothing waits on memory except when a run of entries starts (priming, kLead links at once).
// Only reads the tree, which nobody changes meanwhile, and changes nothing a reader can see.
class RelativesPrefetch {
  public:
    // Entries that are written this many places ahead have their walks under way.
    static constexpr std::size_t kLead = 24;

    // `ancestorGenerations` / `descendantGenerations` are those the entries' charts draw (the
    // individual counts as generation 1), capped; with a chart left out, 2 covers what the
    // entry itself shows.
    RelativesPrefetch(const FamilyTree& tree, int ancestorGenerations, int descendantGenerations);
    RelativesPrefetch(const RelativesPrefetch&) = delete;
    RelativesPrefetch& operator=(const RelativesPrefetch&) = delete;

    // Call before writing the entry of the individual at place `counter` of `sorted`. Entries
    // are written in rising places; a place that does not follow the last one starts a new
    // run.
    void Before(const std::vector<std::int64_t>& sorted, std::size_t counter);

    // How many times a walk has found an individual's record so far (a relative reached by
    // two paths counts twice): what the tests check the walks' reach by.
    std::size_t IndividualsFound() const { return individualsFound_; }

  private:
    enum class Link : std::uint8_t {
        kIndividualSlot,  // the tree's slot of an individual
        kIndividual,      // the individual's record
        kParentLinks,     // its list of parent families
        kSpouseLinks,     // its list of spouse families
        kFamilySlot,      // the tree's slot of a family
        kFamily,          // the family's record
        kChildLinks,      // its list of children
    };
    enum class Role : std::uint8_t { kSelf, kAncestor, kDescendant, kPartner };
    struct Task {
        const void* record;  // the individual or family, once found
        std::int64_t id;     // the slot, until then
        Link link;
        Role role;
        std::uint8_t generation;
    };

    // Starts the walk of individual `record`: its first link is taken at the next Step.
    void Start(std::int64_t record);
    // Takes every walk under way one link further.
    void Step();
    void Take(const Task& task);
    void Push(const void* record, std::int64_t id, Link link, Role role, int generation);
    void PushIndividual(std::int64_t record, Role role, int generation);
    void PushFamily(std::int64_t family, Role role, int generation);

    const FamilyTree& tree_;
    const int ancestorGenerations_;
    const int descendantGenerations_;
    std::vector<Task> now_;
    std::vector<Task> next_;
    // The place expected next; SIZE_MAX before the first entry.
    std::size_t expected_ = SIZE_MAX;
    std::size_t individualsFound_ = 0;
};

}  // namespace tavorin
