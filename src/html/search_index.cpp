/*
 * Builds the search page's name index. Collect turns each listed person into one JavaScript entry
 * text and records the distinct folded words of the surname and of the given names as raw keys.
 * For each of the two word families, WriteFamily turns the raw keys into SearchKeys and sorts
 * them. It then has PlanSearchShards cut them into shards, recursing through Planner on ever
 * longer prefixes and then packing neighbouring pieces. It writes each shard script and appends
 * that shard's line to a shared manifest. The manifest is written last, after both families.
 */
#include "html/search_index.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <cstring>

#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "html/site_privacy.h"
#include "pages/links.h"
#include "pages/path_separator.h"
#include "services/search_folding.h"
#include "settings/export_settings.h"

namespace tavorin {

namespace {

// Packs the first eight bytes big-endian and pads short words with zero bytes. Example: "ab" gives
// 0x6162000000000000. Comparing heads therefore agrees with bytewise order on those bytes, and a
// word sorts before its longer extensions.
std::uint64_t HeadOf(std::string_view word) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        head <<= 8;
        if (i < word.size()) {
            head |= static_cast<unsigned char>(word[i]);
        }
    }
    return head;
}

// Bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead) {
    // ASCII and continuation bytes both count as one byte, so a misplaced continuation byte still
    // moves the prefix on by one.
    if (lead < 0xC0) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

// The prefix one character longer than the `depth` bytes that a run of keys shares: `length`
// bytes of the word, or the whole word standing for itself (`exact`) when it has no more.
struct ChildPrefix {
    std::size_t length;
    bool exact;
};

// Example: at depth 0, "émile" starts with the two-byte character C3 A9, which gives length 2, not
// exact. For "ab" at depth 2, the word is no longer than the depth, so the result is {2, true}.
ChildPrefix ChildOf(std::string_view word, std::size_t depth) {
    // Every word in the run shares the first `depth` bytes, so a word this short is exactly the
    // shared prefix.
    if (word.size() <= depth) {
        return {word.size(), true};
    }
    // The min clips a character cut off at the end of the word, so the prefix never reaches past
    // the word.
    const std::size_t length =
        std::min(word.size(), depth + CharacterLength(static_cast<unsigned char>(word[depth])));
    return {length, false};
}

// The trailing blank marks an exact word, as the manifest's prefix rule expects.
std::string PrefixText(std::string_view word, ChildPrefix child) {
    std::string prefix(word.substr(0, child.length));
    if (child.exact) {
        prefix += ' ';
    }
    return prefix;
}

// A run of sorted keys [first, last) that one prefix answers for, with the summed sizes of its
// keys.
struct Piece {
    std::string prefix;
    std::size_t first;
    std::size_t last;
    std::uint64_t size;
};

// Recursively divides sorted keys into pieces of at most `limit` bytes where it can. Only a single
// exact word can still exceed the limit, and SpreadWord splits that.
class Planner {
  public:
    Planner(std::span<const SearchKey> keys, std::size_t limit) : keys_(keys), limit_(limit) {}

    // The pieces of keys [first, last), which share their first `depth` bytes.
    void Split(std::size_t first, std::size_t last, std::size_t depth, std::vector<Piece>& out) {
        std::size_t begin = first;
        while (begin < last) {
            // The first key of the run decides the child prefix. The inner loop extends the run
            // while later keys give the same prefix and the same exactness.
            const ChildPrefix child = ChildOf(keys_[begin].word, depth);
            const std::string_view head = keys_[begin].word.substr(0, child.length);
            std::size_t end = begin;
            std::uint64_t size = 0;
            while (end < last) {
                const std::string_view word = keys_[end].word;
                const ChildPrefix other = ChildOf(word, depth);
                // An exact word and longer words with the same bytes go to separate pieces. At
                // depth 1, "a" gives "a " and "ab" gives "ab". Sorting puts the exact word first.
                if (other.exact != child.exact || word.substr(0, other.length) != head) {
                    break;
                }
                size += keys_[end].size;
                ++end;
            }
            // A run that fits becomes a piece. A run that is too big is spread if it is one exact
            // word, and otherwise split again one character deeper. This terminates because each
            // longer word eventually ends and becomes exact.
            if (size <= limit_) {
                out.push_back(Piece{PrefixText(keys_[begin].word, child), begin, end, size});
            } else if (child.exact) {
                SpreadWord(begin, end, PrefixText(keys_[begin].word, child), out);
            } else {
                Split(begin, end, child.length, out);
            }
            begin = end;
        }
    }

  private:
    // One word too big for a shard: consecutive runs of its keys, each as full as fits.
    void SpreadWord(std::size_t first, std::size_t last, const std::string& prefix,
                    std::vector<Piece>& out) {
        std::size_t begin = first;
        while (begin < last) {
            std::size_t end = begin;
            std::uint64_t size = 0;
            // Because of the `end == begin` test, each piece takes at least one key, even a key
            // larger than the limit, so the loop always advances.
            while (end < last && (end == begin || size + keys_[end].size <= limit_)) {
                size += keys_[end].size;
                ++end;
            }
            out.push_back(Piece{prefix, begin, end, size});
            begin = end;
        }
    }

    std::span<const SearchKey> keys_;
    std::size_t limit_;
};

void AppendDecimal(std::int64_t value, std::string& text) {
    // 24 bytes hold any int64 in decimal: at most 19 digits and a sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// The year of an event that the pages show (found among the included events), with a year in
// its date.
void AppendYear(const GenEvent* event, std::string& text) {
    int year = 0;
    if (event != nullptr && event->GetYear(year)) {
        AppendDecimal(year, text);
    }
}

// Everything the shards are made of: the entries' texts one after another, the folded words,
// and the keys that tie words to entries.
struct Collected {
    std::string entryText;
    // The end offset of each entry in `entryText`. Entry i spans from entryEnd[i-1] (0 for i = 0)
    // to entryEnd[i].
    std::vector<std::uint64_t> entryEnd;
    // Raw keys keep offsets into this string rather than views, because it grows and may
    // reallocate during collection. Keys() makes the views only after collection ends.
    std::string words;
    struct RawKey {
        std::uint64_t offset;
        std::uint32_t length;
        std::uint32_t entry;
    };
    std::vector<RawKey> surnameKeys;
    std::vector<RawKey> givenKeys;

    std::string_view Entry(std::uint32_t entry) const {
        const std::uint64_t begin = entry == 0 ? 0 : entryEnd[entry - 1];
        return std::string_view(entryText).substr(begin, entryEnd[entry] - begin);
    }

    std::vector<SearchKey> Keys(const std::vector<RawKey>& raw) const {
        std::vector<SearchKey> keys;
        keys.reserve(raw.size());
        for (const RawKey& key : raw) {
            const std::string_view word = std::string_view(words).substr(key.offset, key.length);
            // The +2 covers the separator written before an entry in a shard, "\n" or ",\n".
            keys.push_back(SearchKey{word, HeadOf(word), key.entry,
                                     static_cast<std::uint32_t>(Entry(key.entry).size() + 2)});
        }
        return keys;
    }
};

// Adds the distinct words of `folded` as keys of `entry`.
void AddWords(std::string_view folded, std::uint32_t entry, Collected& collected,
              std::vector<Collected::RawKey>& keys, std::vector<std::string_view>& seen) {
    // `seen` is cleared for each name part. A word found in both the surname and the given names
    // therefore gets a key in each family, and only repeats within one part are dropped.
    seen.clear();
    for (const std::string_view word : SearchWords(folded)) {
        if (std::find(seen.begin(), seen.end(), word) != seen.end()) {
            continue;
        }
        seen.push_back(word);
        keys.push_back(Collected::RawKey{collected.words.size(),
                                         static_cast<std::uint32_t>(word.size()), entry});
        collected.words += word;
    }
}

Collected Collect(const FamilyTree& tree, const std::vector<std::int64_t>& sorted,
                  const ExportSettings& settings, const SitePrivacy& privacy) {
    Collected collected;
    collected.entryEnd.reserve(sorted.size());
    collected.surnameKeys.reserve(sorted.size());
    collected.givenKeys.reserve(sorted.size() * 2);
    std::string name;
    std::string folded;
    std::string given;
    std::vector<std::string_view> seen;
    for (const std::int64_t record : sorted) {
        const Individual& individual = *tree.GetIndividual(record);
        // Hidden people are skipped before they get an entry number. The number is the count of
        // entries so far, so the entries stay dense.
        if (privacy.HidesPerson(record)) {
            continue;
        }
        const bool withYears = !privacy.HidesDetails(record);
        const auto entry = static_cast<std::uint32_t>(collected.entryEnd.size());
        std::string& text = collected.entryText;
        text += '[';
        AppendDecimal(static_cast<std::int64_t>(individual.sortPosition()), text);
        text += ',';
        name.clear();
        AppendPersonNameText(individual.surname(), individual.givenNames(), individual.suffix(),
                             name);
        AppendJsString(name, text);
        text += ',';
        if (withYears) {
            AppendYear(individual.events().FindBirth(settings.events), text);
        }
        text += ',';
        if (withYears) {
            AppendYear(individual.events().FindDeath(settings.events), text);
        }
        text += ",\"";
        AppendPersonAddressFromRoot(settings.layout, individual.sortPosition(), record, text);
        text += "\"]";
        collected.entryEnd.push_back(text.size());

        folded.clear();
        AppendSearchFolded(individual.surname(), folded);
        AddWords(folded, entry, collected, collected.surnameKeys, seen);
        // Given names and suffix are folded as one text, so the suffix's words become "g" keys
        // too.
        given.assign(individual.givenNames());
        given += ' ';
        given += individual.suffix();
        folded.clear();
        AppendSearchFolded(given, folded);
        AddWords(folded, entry, collected, collected.givenKeys, seen);
    }
    return collected;
}

// Writes the shards of one family ("s" or "g") and appends their lines to the manifest.
void WriteFamily(const Collected& collected, const std::vector<Collected::RawKey>& raw,
                 char family, const std::string& pathBase, const SearchFileWriter& write,
                 std::string& manifest, SearchIndexSummary& summary) {
    std::vector<SearchKey> keys = collected.Keys(raw);
    SortSearchKeys(keys);
    // Room for the call around the entries.
    const std::vector<SearchShardPlan> plans = PlanSearchShards(keys, kSearchShardLimit - 64);
    // Keys are sorted by word, so the same entry's keys in one shard need not be adjacent. This
    // array records the last shard each entry was written to.
    std::vector<std::uint32_t> lastShardOf(collected.entryEnd.size(), UINT32_MAX);
    std::string file;
    for (std::size_t n = 0; n < plans.size(); ++n) {
        std::string text;
        const SearchShardPlan& plan = plans[n];
        file.assign(1, family);
        AppendDecimal(static_cast<std::int64_t>(n), file);

        // The first shard line follows the opening "[". Later lines, including the first "g" line
        // after the "s" lines, are joined by ",\n".
        manifest += manifest.ends_with('[') ? "\n[" : ",\n[";
        AppendJsString(file, manifest);
        for (const std::string& prefix : plan.prefixes) {
            manifest += ',';
            AppendJsString(prefix, manifest);
        }
        manifest += ']';

        text.assign("tavorinSearch.shard(");
        AppendJsString(file, text);
        text += ",[";
        bool first = true;
        for (std::size_t k = plan.first; k < plan.last; ++k) {
            const std::uint32_t entry = keys[k].entry;
            // Two words of one name may fall into the same shard; the entry is needed once.
            if (lastShardOf[entry] == n) {
                continue;
            }
            lastShardOf[entry] = static_cast<std::uint32_t>(n);
            text += first ? "\n" : ",\n";
            text += collected.Entry(entry);
            first = false;
        }
        text += "]);\n";
        ++summary.shards;
        summary.shardBytes += text.size();
        summary.largestShard = std::max<std::uint64_t>(summary.largestShard, text.size());
        write(pathBase + file + ".js", std::move(text));
    }
}

}  // namespace

void SortSearchKeys(std::vector<SearchKey>& keys) {
    // Comparing heads first avoids most full string comparisons. The entry tie-break gives equal
    // words a fixed order, which std::sort alone would not.
    std::sort(keys.begin(), keys.end(), [](const SearchKey& a, const SearchKey& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.word != b.word) {
            return a.word < b.word;
        }
        return a.entry < b.entry;
    });
}

std::vector<SearchShardPlan> PlanSearchShards(std::span<const SearchKey> keys, std::size_t limit) {
    std::vector<SearchShardPlan> plans;
    // No keys give no plans, so WriteFamily writes no shard for that family.
    if (keys.empty()) {
        return plans;
    }
    std::uint64_t total = 0;
    for (const SearchKey& key : keys) {
        total += key.size;
    }
    // Everything fits in one shard. Its prefix "" stands for every word.
    if (total <= limit) {
        plans.push_back(SearchShardPlan{{""}, 0, keys.size()});
        return plans;
    }
    std::vector<Piece> pieces;
    Planner(keys, limit).Split(0, keys.size(), 0, pieces);
    // Neighbouring pieces share a shard while they fit, so that a small tree does not get a
    // file per letter.
    std::uint64_t size = 0;
    for (Piece& piece : pieces) {
        // A shard closes when the next piece would overflow it. A piece larger than the limit on
        // its own still gets a shard to itself.
        if (plans.empty() || size + piece.size > limit) {
            plans.push_back(SearchShardPlan{{}, piece.first, piece.last});
            size = 0;
        }
        SearchShardPlan& plan = plans.back();
        // Pieces from SpreadWord share one prefix. A shard lists the prefix once, but each shard
        // it spreads over lists it again.
        if (plan.prefixes.empty() || plan.prefixes.back() != piece.prefix) {
            plan.prefixes.push_back(std::move(piece.prefix));
        }
        plan.last = piece.last;
        size += piece.size;
    }
    return plans;
}

void AppendJsString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == '<') {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c == 0xE2 && i + 2 < text.size() && text[i + 1] == '\x80' &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            // U+2028 and U+2029 end a line inside a string literal of older engines.
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            // Skips the two continuation bytes that were just written as the escape.
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

SearchIndexSummary WriteSearchIndex(const FamilyTree& tree,
                                    const std::vector<std::int64_t>& sorted,
                                    const ExportSettings& settings, const SitePrivacy& privacy,
                                    const std::string& outputFolder, std::string_view base,
                                    const SearchFileWriter& write) {
    const Collected collected = Collect(tree, sorted, settings, privacy);
    SearchIndexSummary summary;
    summary.entries = collected.entryEnd.size();
    std::string pathBase = outputFolder;
    // Only the file path uses the platform separator. The manifest keeps `base` unchanged as a
    // link address.
    for (const char c : base) {
        pathBase += c == '/' ? kPathSeparator : c;
    }
    std::string manifest = "tavorinSearch.manifest({\"base\":";
    AppendJsString(base, manifest);
    manifest += ",\"shards\":[";
    // Both families append to one manifest, so its text depends on this order.
    WriteFamily(collected, collected.surnameKeys, 's', pathBase, write, manifest, summary);
    WriteFamily(collected, collected.givenKeys, 'g', pathBase, write, manifest, summary);
    manifest += "\n]});\n";
    write(pathBase + "index.js", std::move(manifest));
    return summary;
}

}  // namespace tavorin
