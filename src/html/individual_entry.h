#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "html/charts.h"
#include "html/relatives_prefetch.h"

namespace tavorin {

class Family;
struct ExportSettings;
class FamilyTree;
class GenEvent;
class Individual;
class SitePrivacy;

// What an export asks of every entry: notes, and each chart with its depth and indentation.
struct EntryOptions {
    bool includeNotes = false;
    bool includeAncestorChart = false;
    int ancestorGenerations = 0;
    std::string_view ancestorIndent{};
    bool includeDescendentChart = false;
    int descendentGenerations = 0;
    std::string_view descendentIndent{};
};

// The streams of one entry. The chart streams are either their own chart pages or `main`
// itself (the same object), which puts the charts on the people page.
struct EntryStreams {
    std::ostream& main;
    std::ostream& notes;
    std::ostream& ancestorChart;
    std::ostream& descendantChart;
};

// Writes individuals' entries on the people pages: the heading with the individual's anchor,
// one bulleted list with the parents, the individual's events, the partnerships with their
// events, relationship-notes links and children, the link to the notes, and the charts (on
// the people page, after the list) or links to the chart pages (inside the list). In step, it
// writes the individual's part of the notes page: heading, own notes and the notes of each
// included event. What comes before and after an entry is the page writer's.
//
// One writer serves a whole export and reuses its buffers; the individuals' sort positions
// must be set. A writer reads the tree, the export's settings copy and the privacy only, never
// a program-wide value, so export workers may each have one. Text is written as stored, without
// escaping. Stream failures propagate as the streams raise them.
//
// Under `privacy` the entry of a person whose details are hidden lists no events and has no
// notes part; a family whose details are hidden shows no events and no relationship-notes
// link; a relative left off the site is written as "Living" without a link, and a hidden
// child's birth is not shown.
class EntryWriter {
  public:
    // `settings` (the export's copy) and `privacy` must outlive the writer; they are only
    // read. Without a privacy, everyone is shown.
    EntryWriter(const FamilyTree& tree, const ExportSettings& settings,
                const EntryOptions& options);
    EntryWriter(const FamilyTree& tree, const ExportSettings& settings,
                const EntryOptions& options, const SitePrivacy& privacy);
    EntryWriter(const EntryWriter&) = delete;
    EntryWriter& operator=(const EntryWriter&) = delete;

    // True when the entry of `individual` (record index `record`) has a notes part: notes are
    // included, its details are shown, and its own note or an included event's note has text.
    bool HasNotes(const Individual& individual, std::int64_t record) const;

    // Writes the entry of `individual`, whose record index is `record`.
    void WriteEntry(const EntryStreams& streams, const Individual& individual, std::int64_t record);
    // A writer that goes through `sorted` in order calls this before writing the entry at
    // place `counter`: the records of the entries a little further on are asked for ahead.
    void Ahead(const std::vector<std::int64_t>& sorted, std::size_t counter) {
        prefetch_.Before(sorted, counter);
    }

  private:
    void OpenList();
    void CloseList(std::string_view closing);
    void WriteParents(const Individual& individual);
    void WriteEvents(const Individual& individual, std::int64_t record);
    void WritePartnerships(const Individual& individual, std::int64_t record);
    void WriteChildren(const Family& family);
    void AppendLink(std::int64_t record, const Individual& individual);
    // Appends the event's notes section to the notes page text.
    void AppendEventNotes(const GenEvent& event);
    void WriteCharts(const EntryStreams& streams, const Individual& individual,
                     std::int64_t record);
    void FlushMain(std::ostream& stream);

    const FamilyTree& tree_;
    const ExportSettings& settings_;
    const EntryOptions options_;
    const SitePrivacy& privacy_;
    ChartWriter charts_;
    RelativesPrefetch prefetch_;

    // The entry's text for the people page and for the notes page, written in large pieces.
    std::string main_;
    std::string notes_;
    // The display name of the individual whose entry is being written, and a scratch name.
    std::string name_;
    std::string otherName_;
    std::string title_;
    bool listOpen_ = false;
};

}  // namespace tavorin
