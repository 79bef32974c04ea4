#pragma once

#include <climits>
#include <vector>

namespace tavorin {

// A year as the tree carries it: a value and whether it is known. When `known` is false the
// value carries no meaning of its own.
struct EstimatedYear {
    int year = 0;
    bool known = false;
};

// The year value stored for a link without a known year: the year of the link before it, or
// the smallest int when the list is empty.
inline constexpr int kNoYearBefore = INT_MIN;

// Inserts `link` into a list ordered by year, as children and spouse families are: a link
// with a known year goes after every link whose year is equal or smaller (so before the first
// greater one); a link without a known year goes to the end and takes the year of the link
// before it. `Link` has the fields `year` and `yearKnown`.
template <typename Link>
void InsertByYear(std::vector<Link>& links, Link link) {
    if (link.yearKnown) {
        auto it = links.begin();
        while (it != links.end() && it->year <= link.year) {
            ++it;
        }
        links.insert(it, link);
        return;
    }
    link.year = links.empty() ? kNoYearBefore : links.back().year;
    links.push_back(link);
}

}  // namespace tavorin
