/*
 * Builds the relative file names of the site's pages. The page number, which is the entry's
 * position divided by the page size, becomes a seven-digit base-36 code, written through a table
 * of digit pairs. WriteFileName puts the kind's sub-folder and separator, the prefix letter, the
 * code and ".htm" into a fixed buffer. The Append functions copy that buffer onto a caller's
 * string, and the string-returning names wrap them. WritePersonPageFileName writes straight to the
 * caller's memory. Only constant tables are shared.
 */
#include "pages/page_file_names.h"

#include <array>
#include <cstring>
#include <string_view>

#include "pages/path_separator.h"
#include "settings/partition_options.h"

namespace tavorin {

namespace {

// A kind of page: its sub-folder, padded to eight characters so that it is copied in one
// fixed-size piece, the folder's length and the file's prefix.
struct PageKind {
    // Zero-padded to eight bytes; WriteFileName copies all eight and then overwrites the bytes
    // past folderLength.
    char folder[8];
    std::size_t folderLength;
    char prefix;
};

constexpr PageKind kPeople{"people", 6, 'p'};
constexpr PageKind kAncestorCharts{"acharts", 7, 'a'};
constexpr PageKind kDescendantCharts{"dcharts", 7, 'd'};
constexpr PageKind kNotes{"notes", 5, 'n'};
constexpr PageKind kRelationshipNotes{"mnotes", 6, 'm'};
constexpr PageKind kIndex{"index", 5, 'x'};

// Digit d is kDigits[d]. Digits come before letters here as in ASCII, so fixed-length codes sort
// like their numbers.
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::uint32_t kPairCount = 36 * 36;
constexpr std::size_t kPageCodeLength = 7;

// Every pair of base-36 digits, "00" to "zz", so that a page code takes four steps, not seven.
constexpr std::array<char, 2 * kPairCount> kDigitPairs = [] {
    std::array<char, 2 * kPairCount> pairs{};
    for (std::uint32_t i = 0; i < kPairCount; ++i) {
        // Pair i holds the two base-36 digits of i, so i = 37 gives "11".
        pairs[2 * i] = kDigits[i / 36];
        pairs[2 * i + 1] = kDigits[i % 36];
    }
    return pairs;
}();

// Writes the seven digits of `pageNumber`'s code at `out`.
void WritePageCode(std::uint32_t pageNumber, char* out) {
    static_assert(kPageCodeLength == 7);
    // Three pairs fill positions 5–6, 3–4 and 1–2 from the least significant end, each step
    // dividing by 1296, and position 0 takes what is left. Seven base-36 digits reach beyond 2^32,
    // so every uint32 fits. For 37 the pair "11" goes to 5–6 and zeros follow, giving "0000011".
    for (const std::size_t at : {5, 3, 1}) {
        std::memcpy(out + at, &kDigitPairs[2 * (pageNumber % kPairCount)], 2);
        pageNumber /= kPairCount;
    }
    out[0] = kDigits[pageNumber % 36];
}

// Writes the page's name at `out` (kPageFileNameRoom characters of room) and returns its end.
char* WriteFileName(const PageLayout& layout, const PageKind& kind, std::uint32_t pageNumber,
                    bool sameFolder, char* out) {
    // Links between index pages and flat layouts get the bare file name.
    if (!sameFolder && !layout.flat) {
        // The whole padded field is copied in one fixed-size move. Bytes past the folder's length
        // are overwritten by the separator, prefix and code that follow. The longest name,
        // "acharts/a" plus seven digits plus ".htm", is 20 characters, within kPageFileNameRoom.
        std::memcpy(out, kind.folder, sizeof kind.folder);
        out += kind.folderLength;
        *out++ = kPathSeparator;
    }
    *out++ = kind.prefix;
    WritePageCode(pageNumber, out);
    out += kPageCodeLength;
    // No terminator is written; the returned end gives the length.
    std::memcpy(out, ".htm", 4);
    return out + 4;
}

void AppendFileName(const PageLayout& layout, const PageKind& kind, std::uint32_t pageNumber,
                    bool sameFolder, std::string& text) {
    char name[kPageFileNameRoom];
    const char* const end = WriteFileName(layout, kind, pageNumber, sameFolder, name);
    text.append(name, static_cast<std::size_t>(end - name));
}

// Turns an Append function of the (layout, position, text) shape into one that returns a new
// string. IndexFileName has an extra flag, so it writes its own body.
template <void (*Append)(const PageLayout&, std::uint64_t, std::string&)>
std::string NameOf(const PageLayout& layout, std::uint64_t position) {
    std::string name;
    Append(layout, position, name);
    return name;
}

}  // namespace

void AppendPageCode(std::uint32_t pageNumber, std::string& text) {
    char code[kPageCodeLength];
    WritePageCode(pageNumber, code);
    text.append(code, sizeof code);
}

char* WritePersonPageFileName(const PageLayout& layout, PersonPage page, std::uint64_t sortPosition,
                              char* out) {
    // People is the default, so a value outside the four cases names the people page.
    const PageKind* kind = &kPeople;
    switch (page) {
        case PersonPage::kPeople:
            break;
        case PersonPage::kAncestorChart:
            kind = &kAncestorCharts;
            break;
        case PersonPage::kDescendentChart:
            kind = &kDescendantCharts;
            break;
        case PersonPage::kNotes:
            kind = &kNotes;
            break;
    }
    // Every person page uses the people page number, so an individual's four pages share one code
    // and differ only in folder and prefix.
    return WriteFileName(layout, *kind, PeoplePageNumber(layout, sortPosition), false, out);
}

std::uint32_t PeoplePageNumber(const PageLayout& layout, std::uint64_t sortPosition) {
    // With 100 individuals per file, sort position 250 falls on page 2, "people/p0000002.htm".
    return static_cast<std::uint32_t>(sortPosition /
                                      static_cast<std::uint64_t>(layout.individualsPerFile));
}

std::uint32_t IndexPageNumber(const PageLayout& layout, std::uint64_t indexPosition) {
    // The product is formed in 64 bits. With blocks of 50 and 4 blocks per file, position 450
    // falls on page 2.
    const auto perPage = static_cast<std::uint64_t>(layout.indexBlockSize) *
                         static_cast<std::uint64_t>(layout.indexBlocksPerFile);
    return static_cast<std::uint32_t>(indexPosition / perPage);
}

void AppendPeopleFileName(const PageLayout& layout, std::uint64_t sortPosition, std::string& text) {
    AppendFileName(layout, kPeople, PeoplePageNumber(layout, sortPosition), false, text);
}

void AppendAncestorChartFileName(const PageLayout& layout, std::uint64_t sortPosition,
                                 std::string& text) {
    AppendFileName(layout, kAncestorCharts, PeoplePageNumber(layout, sortPosition), false, text);
}

void AppendDescendentChartFileName(const PageLayout& layout, std::uint64_t sortPosition,
                                   std::string& text) {
    AppendFileName(layout, kDescendantCharts, PeoplePageNumber(layout, sortPosition), false, text);
}

void AppendNotesFileName(const PageLayout& layout, std::uint64_t sortPosition, std::string& text) {
    AppendFileName(layout, kNotes, PeoplePageNumber(layout, sortPosition), false, text);
}

void AppendRelationshipNotesFileName(const PageLayout& layout, std::uint64_t familyIndex,
                                     std::string& text) {
    // Families are paged by their index, with the same page size as people.
    AppendFileName(layout, kRelationshipNotes, PeoplePageNumber(layout, familyIndex), false, text);
}

void AppendIndexFileName(const PageLayout& layout, std::uint64_t indexPosition, bool sameFolder,
                         std::string& text) {
    AppendFileName(layout, kIndex, IndexPageNumber(layout, indexPosition), sameFolder, text);
}

std::string PeopleFileName(const PageLayout& layout, std::uint64_t sortPosition) {
    return NameOf<AppendPeopleFileName>(layout, sortPosition);
}

std::string AncestorChartFileName(const PageLayout& layout, std::uint64_t sortPosition) {
    return NameOf<AppendAncestorChartFileName>(layout, sortPosition);
}

std::string DescendentChartFileName(const PageLayout& layout, std::uint64_t sortPosition) {
    return NameOf<AppendDescendentChartFileName>(layout, sortPosition);
}

std::string NotesFileName(const PageLayout& layout, std::uint64_t sortPosition) {
    return NameOf<AppendNotesFileName>(layout, sortPosition);
}

std::string RelationshipNotesFileName(const PageLayout& layout, std::uint64_t familyIndex) {
    return NameOf<AppendRelationshipNotesFileName>(layout, familyIndex);
}

std::string IndexFileName(const PageLayout& layout, std::uint64_t indexPosition, bool sameFolder) {
    std::string name;
    AppendIndexFileName(layout, indexPosition, sameFolder, name);
    return name;
}

}  // namespace tavorin
