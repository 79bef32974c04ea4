#include "html/initial_letter_groups.h"

namespace tavorin {

void InitialLetterGroups::Add(std::string_view initial, std::string_view indexLetter) {
    // Sorted surnames repeat their initial in long runs, and adding the initial that was just
    // added changes nothing.
    if (lastAdded_ < seen_.size() && seen_[lastAdded_].initial == initial) {
        return;
    }
    for (std::size_t k = 0; k < seen_.size(); ++k) {
        if (seen_[k].initial == initial) {
            lastAdded_ = k;
            for (std::size_t later = k + 1; later < seen_.size(); ++later) {
                seen_[later].indexLetter = seen_[k].indexLetter;
            }
            return;
        }
    }
    lastAdded_ = seen_.size();
    seen_.push_back(Seen{std::string(initial), std::string(indexLetter)});
}

// Looks along the run of neighbours of pair i that share its index letter for a pair whose
// initial is that plain letter.
bool InitialLetterGroups::NeighbourHasInitial(std::size_t i, const std::string& letter) const {
    for (std::size_t k = i; k-- > 0 && seen_[k].indexLetter == letter;) {
        if (seen_[k].initial == letter) {
            return true;
        }
    }
    for (std::size_t k = i + 1; k < seen_.size() && seen_[k].indexLetter == letter; ++k) {
        if (seen_[k].initial == letter) {
            return true;
        }
    }
    return false;
}

void InitialLetterGroups::Finish() {
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        const Seen& pair = seen_[i];
        if (pair.initial == pair.indexLetter || folded_.contains(pair.initial)) {
            continue;
        }
        if (NeighbourHasInitial(i, pair.indexLetter)) {
            folded_.emplace(pair.initial, pair.indexLetter);
        }
    }
    std::vector<Seen>().swap(seen_);
    lastAdded_ = 0;
}

std::string_view InitialLetterGroups::GroupLetterOf(std::string_view initial) const {
    const auto found = folded_.find(initial);
    return found == folded_.end() ? initial : std::string_view(found->second);
}

}  // namespace tavorin
