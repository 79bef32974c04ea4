#include "html/relatives_prefetch.h"

#include <algorithm>
#include <string>

#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "html/prefetch_object.h"

namespace tavorin {

namespace {

// Beyond these the charts are left to find their records on their own, and a damaged tree
// (a family with thousands of children, a loop of parents) cannot make the walks expensive.
constexpr int kMostGenerations = 6;
constexpr std::size_t kMostTasks = 4096;

template <class T>
void PrefetchElements(const std::vector<T>& elements) {
    if (!elements.empty()) {
        __builtin_prefetch(elements.data());
        __builtin_prefetch(&elements.back());
    }
}

int GenerationsToWalk(int generations) {
    return std::clamp(generations, 2, kMostGenerations);
}

}  // namespace

RelativesPrefetch::RelativesPrefetch(const FamilyTree& tree, int ancestorGenerations,
                                     int descendantGenerations)
    : tree_(tree),
      ancestorGenerations_(GenerationsToWalk(ancestorGenerations)),
      descendantGenerations_(GenerationsToWalk(descendantGenerations)) {
    now_.reserve(kMostTasks);
    next_.reserve(kMostTasks);
}

void RelativesPrefetch::Before(const std::vector<std::int64_t>& sorted, std::size_t counter) {
    if (counter != expected_) {
        // A new run: the walks of the last one are of no use, and those of the first entries
        // are taken as far as they go at once.
        next_.clear();
        for (std::size_t ahead = 0; ahead < kLead; ++ahead) {
            Step();
            if (counter + ahead < sorted.size()) {
                Start(sorted[counter + ahead]);
            }
        }
    } else {
        Step();
        if (counter + kLead - 1 < sorted.size()) {
            Start(sorted[counter + kLead - 1]);
        }
    }
    expected_ = counter + 1;
}

void RelativesPrefetch::Start(std::int64_t record) {
    PushIndividual(record, Role::kSelf, 1);
}

void RelativesPrefetch::Step() {
    now_.swap(next_);
    next_.clear();
    for (const Task& task : now_) {
        Take(task);
    }
}

void RelativesPrefetch::Push(const void* record, std::int64_t id, Link link, Role role,
                             int generation) {
    if (next_.size() < kMostTasks) {
        next_.push_back(Task{record, id, link, role, static_cast<std::uint8_t>(generation)});
    }
}

void RelativesPrefetch::PushIndividual(std::int64_t record, Role role, int generation) {
    tree_.PrefetchIndividualSlot(record);
    Push(nullptr, record, Link::kIndividualSlot, role, generation);
}

void RelativesPrefetch::PushFamily(std::int64_t family, Role role, int generation) {
    tree_.PrefetchFamilySlot(family);
    Push(nullptr, family, Link::kFamilySlot, role, generation);
}

// Each link reads only what the link before asked for, and asks for what the next one reads.
void RelativesPrefetch::Take(const Task& task) {
    const int generation = task.generation;
    switch (task.link) {
        case Link::kIndividualSlot:
            if (const Individual* individual = tree_.GetIndividual(task.id)) {
                ++individualsFound_;
                PrefetchObject(individual);
                Push(individual, task.id, Link::kIndividual, task.role, generation);
            }
            break;
        case Link::kIndividual: {
            const auto& individual = *static_cast<const Individual*>(task.record);
            individual.PrefetchNames();
            const bool self = task.role == Role::kSelf;
            if (self) {
                individual.events().PrefetchTable();
            }
            if ((self || task.role == Role::kAncestor) && generation < ancestorGenerations_ &&
                !individual.parentFamilies().empty()) {
                PrefetchElements(individual.parentFamilies());
                Push(task.record, task.id, Link::kParentLinks, task.role, generation);
            }
            if ((self || task.role == Role::kDescendant) && generation <= descendantGenerations_ &&
                !individual.spouseFamilies().empty()) {
                PrefetchElements(individual.spouseFamilies());
                Push(task.record, task.id, Link::kSpouseLinks, task.role, generation);
            }
            break;
        }
        case Link::kParentLinks: {
            const auto& links = static_cast<const Individual*>(task.record)->parentFamilies();
            // The charts follow the first link; the entry itself names the parents of every
            // link.
            const std::size_t count = task.role == Role::kSelf ? links.size() : 1;
            for (std::size_t at = 0; at < count; ++at) {
                PushFamily(links[at].family, Role::kAncestor, generation);
            }
            break;
        }
        case Link::kSpouseLinks:
            for (const SpouseFamilyLink& link :
                 static_cast<const Individual*>(task.record)->spouseFamilies()) {
                PushFamily(link.family, Role::kDescendant, generation);
            }
            break;
        case Link::kFamilySlot:
            if (const Family* family = tree_.GetFamily(task.id)) {
                PrefetchObject(family);
                Push(family, task.id, Link::kFamily, task.role, generation);
            }
            break;
        case Link::kFamily: {
            const auto& family = *static_cast<const Family*>(task.record);
            if (task.role == Role::kAncestor) {
                if (generation < ancestorGenerations_) {
                    PushIndividual(family.husband(), Role::kAncestor, generation + 1);
                    PushIndividual(family.wife(), Role::kAncestor, generation + 1);
                }
                break;
            }
            // A descendant's family: the partner (the descendant is among the two), the
            // marriage and, while the chart goes deeper, the children.
            PushIndividual(family.husband(), Role::kPartner, generation);
            PushIndividual(family.wife(), Role::kPartner, generation);
            family.events().PrefetchTable();
            if (generation < descendantGenerations_ && !family.children().empty()) {
                PrefetchElements(family.children());
                Push(task.record, task.id, Link::kChildLinks, task.role, generation);
            }
            break;
        }
        case Link::kChildLinks:
            for (const ChildLink& child : static_cast<const Family*>(task.record)->children()) {
                PushIndividual(child.child, Role::kDescendant, generation + 1);
            }
            break;
    }
}

}  // namespace tavorin
