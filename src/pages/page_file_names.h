#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/partition_options.h"

namespace tavorin {

// Names of the site's page files, relative to the output folder: a kind prefix, the page
// code and ".htm", inside the kind's sub-folder ("people", "acharts", "dcharts", "notes",
// "mnotes", "index") unless the layout is flat (PageLayout::flat). Folder and file are joined
// by kPathSeparator; links replace it by "/". The page number is the entry's position divided
// by the page size (individualsPerFile, or indexBlockSize × indexBlocksPerFile for the index),
// so every page and every link to it agree. Every name depends only on `layout` and its
// arguments: export workers may call these at once with the export's layout.

// Appends the page code of `pageNumber`: seven base-36 digits (0-9, a-z), most significant
// first, padded with "0". 0 -> "0000000", 35 -> "000000z", 36 -> "0000010".
void AppendPageCode(std::uint32_t pageNumber, std::string& text);

// People page, ancestor-chart page, descendant-chart page and notes page of the individual at
// `sortPosition`.
std::string PeopleFileName(const PageLayout& layout, std::uint64_t sortPosition);
std::string AncestorChartFileName(const PageLayout& layout, std::uint64_t sortPosition);
std::string DescendentChartFileName(const PageLayout& layout, std::uint64_t sortPosition);
std::string NotesFileName(const PageLayout& layout, std::uint64_t sortPosition);
// Relationship-notes page of the family at `familyIndex`.
std::string RelationshipNotesFileName(const PageLayout& layout, std::uint64_t familyIndex);
// Index page holding `indexPosition`; `sameFolder` leaves out the sub-folder (for links from
// one index page to another).
std::string IndexFileName(const PageLayout& layout, std::uint64_t indexPosition, bool sameFolder);

// The same names appended to `text`, for callers that reuse one buffer.
void AppendPeopleFileName(const PageLayout& layout, std::uint64_t sortPosition, std::string& text);
void AppendAncestorChartFileName(const PageLayout& layout, std::uint64_t sortPosition,
                                 std::string& text);
void AppendDescendentChartFileName(const PageLayout& layout, std::uint64_t sortPosition,
                                   std::string& text);
void AppendNotesFileName(const PageLayout& layout, std::uint64_t sortPosition, std::string& text);
void AppendRelationshipNotesFileName(const PageLayout& layout, std::uint64_t familyIndex,
                                     std::string& text);
void AppendIndexFileName(const PageLayout& layout, std::uint64_t indexPosition, bool sameFolder,
                         std::string& text);

// The pages of an individual, for WritePersonPageFileName.
enum class PersonPage { kPeople, kAncestorChart, kDescendentChart, kNotes };
// Room enough for any page name, sub-folder included.
inline constexpr std::size_t kPageFileNameRoom = 24;
// Writes the name of the `page` of the individual at `sortPosition` (the name that
// PeopleFileName and its siblings give) at `out`, which has kPageFileNameRoom characters of
// room, and returns the end of it. For links, which are written by the million.
char* WritePersonPageFileName(const PageLayout& layout, PersonPage page, std::uint64_t sortPosition,
                              char* out);

// Page numbers behind the names: a new page starts where the number changes.
std::uint32_t PeoplePageNumber(const PageLayout& layout, std::uint64_t sortPosition);
std::uint32_t IndexPageNumber(const PageLayout& layout, std::uint64_t indexPosition);

}  // namespace tavorin
