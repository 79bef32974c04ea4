#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/chunk_buffer.h"
#include "html/chunk_pipeline.h"
#include "html/individual_entry.h"

namespace tavorin {

class FamilyTree;
class SitePrivacy;

// The text that EntryWriter::WriteEntry gave each of the four entry streams for one
// individual, and whether it wrote to that stream at all.
struct RenderedEntry {
    enum Part { kMain, kNotes, kAncestorChart, kDescendantChart, kPartCount };
    std::string_view text[kPartCount];
    bool written[kPartCount] = {};
};

// Renders the entries of the individuals of `sorted` (in sort order, kept by the caller) under
// `privacy` (kept by the caller too), on worker threads ahead of the
// page writer, which takes them one by one in the same order and writes them to its page
// streams. The entries are those EntryWriter writes, byte for byte: each worker has a writer of
// its own over the tree and the export's settings copy, which nobody changes meanwhile. The
// workers read only those two and their own chunk slots; they touch no program-wide value,
// page, stream or window manager: everything that reaches a file or the window stays on the
// page writer's thread.
//
// The charts go into the main part unless `separateAncestorChart` / `separateDescendantChart`
// give them parts of their own, as EntryStreams does with the chart page streams.
//
// The workers read notes through NoteHolder's reads, which never create a note, so the note
// table stays as the import left it.
class EntryPipeline {
  public:
    // `sorted`, `settings` (the export's copy) and `privacy` must outlive the pipeline.
    EntryPipeline(const FamilyTree& tree, const std::vector<std::int64_t>& sorted,
                  const ExportSettings& settings, const SitePrivacy& privacy,
                  const EntryOptions& options, bool separateAncestorChart,
                  bool separateDescendantChart, unsigned workers);
    // Destruction stops and joins the workers, also while an exception unwinds the page writer.

    // The entry of the individual at place `counter` of `sorted`. Call with 0, 1, 2, ...
    // in turn; the result stays valid until the next call. Rethrows a worker's failure.
    const RenderedEntry& Take(std::size_t counter);

  private:
    // Individuals rendered as one piece. Each chunk costs a hand-over between threads and a
    // new start of the relatives' prefetch walks: 512 gave the people pages of a million
    // individuals about 8% less processor time than 128.
    static constexpr std::size_t kChunkSize = 512;
    // Chunks held per worker. A worker that falls behind (its processor taken by the others)
    // holds up the page writer; the more the others may render ahead meanwhile, the less the
    // processors stand idle. With two workers and chunks of 128, 24 slots instead of 6 halved
    // the page writer's waits (about 1.1 s to 0.55 s for a million individuals); six chunks of
    // 512 let each worker render as far ahead.
    static constexpr std::size_t kSlotsPerWorker = 6;

    // The rendered entries of one chunk of individuals.
    struct Written {
        bool part[RenderedEntry::kPartCount];
    };
    using Chunk = ChunkBuffer<RenderedEntry::kPartCount, Written>;
    class Renderer;

    void Render(std::size_t number, Chunk& chunk, EntryWriter& writer);

    const FamilyTree& tree_;
    const std::vector<std::int64_t>& sorted_;
    const ExportSettings& settings_;
    const SitePrivacy& privacy_;
    const EntryOptions options_;
    const bool separateAncestorChart_;
    const bool separateDescendantChart_;
    const std::size_t chunkCount_;

    std::vector<Chunk> slots_;
    std::size_t currentChunk_ = SIZE_MAX;
    std::size_t currentSlot_ = 0;
    RenderedEntry current_;
    // Last, so that its workers stop before the slots go.
    std::optional<ChunkPipeline> chunks_;
};

}  // namespace tavorin
