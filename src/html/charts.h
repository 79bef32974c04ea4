#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

class Family;
class FamilyTree;
struct ExportSettings;
class Individual;
class SitePrivacy;

// The two text charts of an individual's entry, drawn inside "<PRE>": the ancestor chart (a
// sideways pedigree, fathers above and mothers below, joined by "/-", "\-" and "| " strokes)
// and the descendant chart (an outline numbered by generation, each partner under the person
// and the children below). A chart goes either into the people page (`separate` false: an
// "<H2>" heading, the charted person in bold) or onto a chart page of its own (`separate`
// true: a PersonHeading with the person's anchor, links throughout, "<HR>" at the end).
//
// `generations` counts the charted person as generation 1. Corrupt data can make someone his
// own ancestor or descendant: a chart never descends into an individual already on the path
// from the charted person to the line being drawn, so such a loop ends where it closes.
//
// One writer serves a whole export: it keeps its buffers from chart to chart. Each chart is
// assembled in memory and written to the stream in large pieces; stream failures propagate as
// the stream raises them. Individuals' sort positions must be set (the links use them).
//
// Under `privacy` a person left off the site is drawn as "Living" without a link, and the
// marriages of a family whose details are hidden are not shown. A writer reads the tree, the
// export's settings copy and the privacy only, so export workers may each have one.
class ChartWriter {
  public:
    // `settings` (the export's copy) and `privacy` must outlive the writer; they are only read.
    // Without a privacy, everyone is shown.
    ChartWriter(const FamilyTree& tree, const ExportSettings& settings);
    ChartWriter(const FamilyTree& tree, const ExportSettings& settings, const SitePrivacy& privacy)
        : tree_(tree), settings_(settings), privacy_(privacy) {}
    ChartWriter(const ChartWriter&) = delete;
    ChartWriter& operator=(const ChartWriter&) = delete;

    // Writes the ancestor chart of individual `record` with `indent` per generation. Writes
    // nothing and returns false when `generations` is below 1 or the individual has no
    // parent family link; otherwise returns true. The parents are those of the first link of
    // each individual; they are labelled " [Adoptive]", " [Fostering]" or " [Sealing]" after
    // that link's pedigree.
    bool WriteAncestorChart(std::string_view indent, std::int64_t record, int generations,
                            std::ostream& stream, bool separate);

    // Writes the descendant chart of individual `record` with `indent` per generation; each
    // child's line ends with its pedigree label, the charted person's with `childLabel`.
    // Writes nothing and returns false when `generations` is below 1 or the individual is
    // partner in no family; otherwise returns true.
    bool WriteDescendantChart(std::string_view indent, std::int64_t record, int generations,
                              std::ostream& stream, bool separate, std::string_view childLabel);

  private:
    void Begin(std::string_view indent, int generations, std::ostream& stream, bool separate);
    void DrawAncestor(std::int64_t record, int depth, int labelType);
    void DrawDescendant(std::int64_t record, int depth, std::string_view childLabel);
    void AppendLink(std::int64_t record, const Individual& individual);
    // The included, dated or placed marriages of `family`, each as "  <B>label:</B> text".
    void AppendMarriages(const Family& family);
    // "<B>" + the individual's name + "</B>\n": the charted individual on the people page.
    void AppendBoldName(const Individual& individual);
    void AppendHeading(std::string_view title, std::int64_t record, const Individual& individual);
    void AppendEnd();
    bool OnPath(std::int64_t record) const;
    // Writes the text gathered so far once it has grown large, keeping memory bounded.
    void FlushIfLarge();
    void Flush();

    const FamilyTree& tree_;
    const ExportSettings& settings_;
    const SitePrivacy& privacy_;
    // Set for the chart being written.
    std::ostream* stream_ = nullptr;
    std::string_view indent_;
    int generations_ = 0;
    bool separate_ = false;

    std::string text_;
    std::string name_;
    // Records from the charted person (depth 0) to the one being drawn.
    std::vector<std::int64_t> path_;
    // Ancestor chart: 1 where the individual at that depth is a father, 0 for a mother.
    std::vector<unsigned char> fatherSteps_;
};

}  // namespace tavorin
