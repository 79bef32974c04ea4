#include "html/relatives_prefetch.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "html/prefetch_object.h"

namespace tavorin {

namespace {

// Beyond these the generations are wide enough to keep memory busy on their own, and a
// damaged tree cannot make the prefetch itself expensive.
constexpr int kMostGenerations = 6;
constexpr std::size_t kMostPerGeneration = 256;

template <class T>
void PrefetchElements(const std::vector<T>& elements) {
    if (!elements.empty()) {
        __builtin_prefetch(elements.data());
        __builtin_prefetch(&elements.back());
    }
}

// Names longer than the string's own buffer live elsewhere.
void PrefetchNames(const Individual& individual) {
    __builtin_prefetch(individual.givenNames().data());
    __builtin_prefetch(individual.surname().data());
}

}  // namespace

void RelativesPrefetch::Prefetch(std::int64_t record, int ancestorGenerations,
                                 int descendantGenerations) {
    const Individual* individual = tree_.GetIndividual(record);
    if (individual == nullptr) {
        return;
    }
    PrefetchObject(individual);
    Ancestors(*individual, std::min(ancestorGenerations, kMostGenerations));
    Descendants(*individual, std::min(descendantGenerations, kMostGenerations));
}

void RelativesPrefetch::AddToNext(std::int64_t record) {
    if (const Individual* found = tree_.GetIndividual(record);
        found != nullptr && next_.size() < kMostPerGeneration) {
        PrefetchObject(found);
        next_.push_back(found);
    }
}

// Each generation is taken in steps, every step asking for what the next one reads, so that
// the waits within a step overlap.
void RelativesPrefetch::Ancestors(const Individual& individual, int generations) {
    generation_.assign(1, &individual);
    for (int depth = 0; depth + 1 < generations && !generation_.empty(); ++depth) {
        for (const Individual* person : generation_) {
            PrefetchElements(person->parentFamilies());
            PrefetchNames(*person);
        }
        families_.clear();
        for (const Individual* person : generation_) {
            if (!person->parentFamilies().empty()) {
                if (const Family* family =
                        tree_.GetFamily(person->parentFamilies().front().family)) {
                    PrefetchObject(family);
                    families_.push_back(family);
                }
            }
        }
        next_.clear();
        for (const Family* family : families_) {
            AddToNext(family->husband());
            AddToNext(family->wife());
        }
        generation_.swap(next_);
    }
    for (const Individual* person : generation_) {
        PrefetchNames(*person);
    }
}

void RelativesPrefetch::Descendants(const Individual& individual, int generations) {
    generation_.assign(1, &individual);
    for (int depth = 0; depth < generations && !generation_.empty(); ++depth) {
        for (const Individual* person : generation_) {
            PrefetchElements(person->spouseFamilies());
            PrefetchNames(*person);
        }
        families_.clear();
        for (const Individual* person : generation_) {
            for (const SpouseFamilyLink& link : person->spouseFamilies()) {
                if (const Family* family = tree_.GetFamily(link.family);
                    family != nullptr && families_.size() < kMostPerGeneration) {
                    PrefetchObject(family);
                    families_.push_back(family);
                }
            }
        }
        for (const Family* family : families_) {
            PrefetchElements(family->children());
            for (const std::int64_t partner : {family->husband(), family->wife()}) {
                if (const Individual* found = tree_.GetIndividual(partner)) {
                    PrefetchObject(found);
                }
            }
        }
        next_.clear();
        if (depth + 1 < generations) {
            for (const Family* family : families_) {
                for (const ChildLink& child : family->children()) {
                    AddToNext(child.child);
                }
            }
        }
        generation_.swap(next_);
    }
}

}  // namespace tavorin
