#include "pages/page_file_names.h"

#include <string_view>

#include "pages/path_separator.h"
#include "settings/partition_options.h"

namespace tavorin {

namespace {

struct PageKind {
    std::string_view folder;
    char prefix;
};

constexpr PageKind kPeople{"people", 'p'};
constexpr PageKind kAncestorCharts{"acharts", 'a'};
constexpr PageKind kDescendantCharts{"dcharts", 'd'};
constexpr PageKind kNotes{"notes", 'n'};
constexpr PageKind kRelationshipNotes{"mnotes", 'm'};
constexpr PageKind kIndex{"index", 'x'};

void AppendFileName(const PageLayout& layout, const PageKind& kind, std::uint32_t pageNumber,
                    bool sameFolder, std::string& text) {
    if (!sameFolder && !layout.flat) {
        text += kind.folder;
        text += kPathSeparator;
    }
    text += kind.prefix;
    AppendPageCode(pageNumber, text);
    text += ".htm";
}

template <void (*Append)(const PageLayout&, std::uint64_t, std::string&)>
std::string NameOf(const PageLayout& layout, std::uint64_t position) {
    std::string name;
    Append(layout, position, name);
    return name;
}

}  // namespace

void AppendPageCode(std::uint32_t pageNumber, std::string& text) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    char code[7];
    for (int i = 6; i >= 0; --i) {
        code[i] = kDigits[pageNumber % 36];
        pageNumber /= 36;
    }
    text.append(code, sizeof code);
}

std::uint32_t PeoplePageNumber(const PageLayout& layout, std::uint64_t sortPosition) {
    return static_cast<std::uint32_t>(sortPosition /
                                      static_cast<std::uint64_t>(layout.individualsPerFile));
}

std::uint32_t IndexPageNumber(const PageLayout& layout, std::uint64_t indexPosition) {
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
