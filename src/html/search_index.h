#pragma once

// The name index behind the search page: every listed person once per word of their name,
// cut into shard scripts of at most kSearchShardLimit bytes by the first letters of the folded
// word, plus a manifest that tells the page's script which shard holds which letters.
//
// Two families of shards: "s" by the words of the surname, "g" by the words of the given names
// and the suffix. Each entry is a JavaScript array
//   [sort position, "name as the index shows it", birth year, death year, "address"]
// where an unknown year is left out (two commas in a row) and the address is the person's
// entry as seen from the output folder (people/p<code>.htm#I<record>).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

class FamilyTree;
class Individual;
class SitePrivacy;
struct ExportSettings;

inline constexpr std::size_t kSearchShardLimit = std::size_t{256} << 10;

// One word of one entry. `size` is what the entry adds to a shard (its text and the separator).
struct SearchKey {
    std::string_view word;
    std::uint64_t head;  // the word's first eight bytes, big-endian: most comparisons end here
    std::uint32_t entry;
    std::uint32_t size;
};

// Sorts by word (bytewise), then by entry.
void SortSearchKeys(std::vector<SearchKey>& keys);

// One shard: the keys [first, last) of the sorted keys, and the prefixes it answers for. A
// prefix that ends with a blank stands for exactly that word; any other for every word that
// begins with it; "" for every word.
struct SearchShardPlan {
    std::vector<std::string> prefixes;
    std::size_t first = 0;
    std::size_t last = 0;
};

// Cuts sorted `keys` into shards whose sizes add up to at most `limit`: all in one when they
// fit, otherwise by ever longer prefixes (in whole characters), neighbours that fit together
// packed into one shard. A single word too big for one shard is spread over several with the
// same exact prefix. A shard holds at least one key, so only an entry larger than `limit`
// makes a shard larger.
std::vector<SearchShardPlan> PlanSearchShards(std::span<const SearchKey> keys, std::size_t limit);

// `text` as a JavaScript string literal in double quotes. Quotes, backslashes, control
// characters, line and paragraph separators and "<" are escaped; other text stays UTF-8.
void AppendJsString(std::string_view text, std::string& out);

struct SearchIndexSummary {
    std::uint64_t entries = 0;
    std::uint64_t shards = 0;
    std::uint64_t shardBytes = 0;
    std::uint64_t largestShard = 0;
};

// Receives each file of the index: its full path and its whole text.
using SearchFileWriter = std::function<void(std::string path, std::string text)>;

// Makes the manifest (`base` + "index.js") and the shards (`base` + "s<n>.js", "g<n>.js")
// below `outputFolder` (`base` is a link address such as "search/"; the manifest names it so
// the script finds the shards) for the people `sorted` (record indices of `tree` in sort
// order, sort positions set): the people the site shows. The index keeps to `privacy` as the
// pages do: a person it leaves out is not listed, and one whose details it hides is listed
// without years; its links and years follow the layout and event flags of `settings` (the
// export's copy). Each file goes to `write`. Only reads the tree, `settings` and `privacy`, so
// it may run beside the page writers.
SearchIndexSummary WriteSearchIndex(const FamilyTree& tree,
                                    const std::vector<std::int64_t>& sorted,
                                    const ExportSettings& settings, const SitePrivacy& privacy,
                                    const std::string& outputFolder, std::string_view base,
                                    const SearchFileWriter& write);

}  // namespace tavorin
