#pragma once

#include <cstdint>
#include <vector>

namespace tavorin {

class Family;
class FamilyTree;
class Individual;

// Asks the processor for the records an individual's entry is about to visit: the ancestors
// along the first parent family link and the descendants with their partners, a generation at
// a time. An entry's charts walk these records depth first, and in name order they lie
// scattered over memory, so each record is a wait for memory; asking for a whole generation
// at once lets those waits overlap. Only reads the tree and changes nothing a reader can see.
class RelativesPrefetch {
  public:
    explicit RelativesPrefetch(const FamilyTree& tree) : tree_(tree) {}
    RelativesPrefetch(const RelativesPrefetch&) = delete;
    RelativesPrefetch& operator=(const RelativesPrefetch&) = delete;

    // `ancestorGenerations` / `descendantGenerations` count the individual as generation 1;
    // both are capped, deeper generations are left to the walk itself.
    void Prefetch(std::int64_t record, int ancestorGenerations, int descendantGenerations);

  private:
    void Ancestors(const Individual& individual, int generations);
    void Descendants(const Individual& individual, int generations);
    // Asks for individual `record`, if there is one, and makes it part of the next generation,
    // unless that generation is full.
    void AddToNext(std::int64_t record);

    const FamilyTree& tree_;
    std::vector<const Individual*> generation_;
    std::vector<const Individual*> next_;
    std::vector<const Family*> families_;
};

}  // namespace tavorin
