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

void AppendFileName(const PageKind& kind, std::uint32_t pageNumber, bool sameFolder,
                    std::string& text) {
    if (!sameFolder && !GetUseFlatDirectoryStructure()) {
        text += kind.folder;
        text += kPathSeparator;
    }
    text += kind.prefix;
    AppendPageCode(pageNumber, text);
    text += ".htm";
}

template <void (*Append)(std::uint64_t, std::string&)>
std::string NameOf(std::uint64_t position) {
    std::string name;
    Append(position, name);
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

std::uint32_t PeoplePageNumber(std::uint64_t sortPosition) {
    return static_cast<std::uint32_t>(sortPosition /
                                      static_cast<std::uint64_t>(GetIndividualsPerFile()));
}

std::uint32_t IndexPageNumber(std::uint64_t indexPosition) {
    const auto perPage = static_cast<std::uint64_t>(GetIndexBlockSize()) *
                         static_cast<std::uint64_t>(GetIndexBlocksPerFile());
    return static_cast<std::uint32_t>(indexPosition / perPage);
}

void AppendPeopleFileName(std::uint64_t sortPosition, std::string& text) {
    AppendFileName(kPeople, PeoplePageNumber(sortPosition), false, text);
}

void AppendAncestorChartFileName(std::uint64_t sortPosition, std::string& text) {
    AppendFileName(kAncestorCharts, PeoplePageNumber(sortPosition), false, text);
}

void AppendDescendentChartFileName(std::uint64_t sortPosition, std::string& text) {
    AppendFileName(kDescendantCharts, PeoplePageNumber(sortPosition), false, text);
}

void AppendNotesFileName(std::uint64_t sortPosition, std::string& text) {
    AppendFileName(kNotes, PeoplePageNumber(sortPosition), false, text);
}

void AppendRelationshipNotesFileName(std::uint64_t familyIndex, std::string& text) {
    // Families are paged by their index, with the same page size as people.
    AppendFileName(kRelationshipNotes, PeoplePageNumber(familyIndex), false, text);
}

void AppendIndexFileName(std::uint64_t indexPosition, bool sameFolder, std::string& text) {
    AppendFileName(kIndex, IndexPageNumber(indexPosition), sameFolder, text);
}

std::string PeopleFileName(std::uint64_t sortPosition) {
    return NameOf<AppendPeopleFileName>(sortPosition);
}

std::string AncestorChartFileName(std::uint64_t sortPosition) {
    return NameOf<AppendAncestorChartFileName>(sortPosition);
}

std::string DescendentChartFileName(std::uint64_t sortPosition) {
    return NameOf<AppendDescendentChartFileName>(sortPosition);
}

std::string NotesFileName(std::uint64_t sortPosition) {
    return NameOf<AppendNotesFileName>(sortPosition);
}

std::string RelationshipNotesFileName(std::uint64_t familyIndex) {
    return NameOf<AppendRelationshipNotesFileName>(familyIndex);
}

std::string IndexFileName(std::uint64_t indexPosition, bool sameFolder) {
    std::string name;
    AppendIndexFileName(indexPosition, sameFolder, name);
    return name;
}

}  // namespace tavorin
