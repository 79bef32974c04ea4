#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/chunk_buffer.h"
#include "html/chunk_pipeline.h"

namespace tavorin {

class FamilyTree;
class Individual;
class SitePrivacy;
struct ExportSettings;

// Appends the part of an index row that depends on the individual alone: the name link (bold
// when asked), then the birth and death cells with their abbreviations, dates and, when
// `withPlace`, places, up to and including the row's end; with `hideDetails` both cells stay
// empty. What comes before the name link in the row's first cell (letter and surname anchors)
// is the page writer's. The links follow the layout, and birth and death the event flags, of
// `settings`.
void AppendIndexRowCells(const ExportSettings& settings, const Individual& individual,
                         std::int64_t record, bool bold, bool withPlace, bool hideDetails,
                         std::string& row);

// One individual's row as IndexRowSource hands it over.
struct IndexRow {
    std::string_view cells;      // what AppendIndexRowCells gives
    const std::string* surname;  // the individual's surname, owned by the tree
    std::uint64_t sortPosition;  // the individual's
    bool sameSurnameAsPrevious;  // the previous row has the same surname; false for the first
};

// The rows of the index of people for the individuals of `sorted` (in sort order, kept by the
// caller), the row at place `counter` in bold when
// `firstBold` differs from whether counter is odd (the bold toggle alternates with every row).
// From `aheadFrom` individuals on, with `workers` > 0, worker threads render the rows ahead
// while the page writer takes them; otherwise each row is rendered when taken. Either way the
// rows are the same bytes. The workers only read the tree, the export's settings copy and the
// privacy, which nobody changes meanwhile; the bold toggle's program-wide state is the page
// writer's. The birth and death cells of the people whose details `privacy` hides stay empty.
class IndexRowSource {
  public:
    // `sorted`, `settings` (the export's copy) and `privacy` must outlive the source.
    IndexRowSource(const FamilyTree& tree, const std::vector<std::int64_t>& sorted,
                   const ExportSettings& settings, const SitePrivacy& privacy, bool firstBold,
                   bool withPlace, unsigned workers, std::size_t aheadFrom);

    // The row at place `counter` of the sorted index. Call with 0, 1, 2, ... in turn; the
    // result stays valid until the next call. Rethrows a worker's failure.
    const IndexRow& Take(std::size_t counter);

  private:
    // Rows rendered as one piece; a row is short, and each chunk costs a hand-over between
    // threads.
    static constexpr std::size_t kChunkSize = 1024;

    struct RowFacts {
        const std::string* surname;
        std::uint64_t sortPosition;
        bool sameSurnameAsPrevious;
    };
    using Chunk = ChunkBuffer<1, RowFacts>;
    class Renderer;

    // Renders the rows from `first` up to `last` (exclusive) into `chunk`.
    void Render(std::size_t first, std::size_t last, Chunk& chunk) const;
    // Asks the processor for what the rows a little after `counter` will read.
    void PrefetchAhead(std::size_t counter) const;

    const FamilyTree& tree_;
    const std::vector<std::int64_t>& sorted_;
    const ExportSettings& settings_;
    const SitePrivacy& privacy_;
    const bool firstBold_;
    const bool withPlace_;

    std::vector<Chunk> slots_;  // one, rendered on this thread, without workers
    std::size_t currentChunk_ = SIZE_MAX;
    std::size_t currentSlot_ = 0;
    IndexRow current_{};
    // Last, so that its workers stop before the slots go; none without workers.
    std::optional<ChunkPipeline> chunks_;
};

}  // namespace tavorin
