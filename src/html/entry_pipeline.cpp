/*
 * Renders the people-page entries for the individuals of `sorted` on worker threads and hands them
 * back to one consumer in order. Entries are grouped kChunkSize to a chunk. Each worker's Renderer
 * owns an EntryWriter and fills a slot's ChunkBuffer through one CaptureBuf per part. Take turns a
 * counter into a chunk and an index within it, and returns views of that entry's text.
 */
#include "html/entry_pipeline.h"

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <utility>

#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"

namespace tavorin {

namespace {

// Catches what a writer sends to one stream, and whether it sent anything at all (an empty
// write still opens a page file, so the page writer must repeat it).
class CaptureBuf final : public std::streambuf {
  public:
    void Target(std::string& text) {
        text_ = &text;
        written_ = false;
    }
    // Resetting on read makes each entry's flag cover only what was written since the previous
    // entry ended.
    bool TakeWritten() { return std::exchange(written_, false); }

  protected:
    // A default streambuf has no put area, so every single character arrives here. An eof only
    // marks the stream as written and reports success.
    int_type overflow(int_type c) override {
        written_ = true;
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        text_->push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        written_ = true;
        if (n > 0) {
            text_->append(data, static_cast<std::size_t>(n));
        }
        return n;
    }

  private:
    std::string* text_ = nullptr;
    bool written_ = false;
};

}  // namespace

// Each worker renders with an EntryWriter of its own.
class EntryPipeline::Renderer final : public ChunkPipeline::Renderer {
  public:
    explicit Renderer(EntryPipeline& pipeline)
        : pipeline_(pipeline),
          writer_(pipeline.tree_, pipeline.settings_, pipeline.options_, pipeline.privacy_) {}
    void Render(std::size_t number, std::size_t slot) override {
        pipeline_.Render(number, pipeline_.slots_[slot], writer_);
    }

  private:
    EntryPipeline& pipeline_;
    EntryWriter writer_;
};

EntryPipeline::EntryPipeline(const FamilyTree& tree, const std::vector<std::int64_t>& sorted,
                             const ExportSettings& settings, const SitePrivacy& privacy,
                             const EntryOptions& options, bool separateAncestorChart,
                             bool separateDescendantChart, unsigned workers)
    : tree_(tree),
      sorted_(sorted),
      settings_(settings),
      privacy_(privacy),
      options_(options),
      separateAncestorChart_(separateAncestorChart),
      separateDescendantChart_(separateDescendantChart),
      chunkCount_((sorted.size() + kChunkSize - 1) / kChunkSize),
      slots_(kSlotsPerWorker * static_cast<std::size_t>(std::max(workers, 1u))) {
    // The pipeline is started last, once slots_ and every field the workers read are set, since
    // workers may begin rendering at once.
    chunks_.emplace(chunkCount_, slots_.size(), workers,
                    [this] { return std::make_unique<Renderer>(*this); });
}

void EntryPipeline::Render(std::size_t number, Chunk& chunk, EntryWriter& writer) {
    CaptureBuf buffers[RenderedEntry::kPartCount];
    std::ostream main(&buffers[RenderedEntry::kMain]);
    std::ostream notes(&buffers[RenderedEntry::kNotes]);
    std::ostream ancestorChart(&buffers[RenderedEntry::kAncestorChart]);
    std::ostream descendantChart(&buffers[RenderedEntry::kDescendantChart]);
    // Without a separate chart, that chart's stream is main, so its text lands in the main part.
    const EntryStreams streams{main, notes, separateAncestorChart_ ? ancestorChart : main,
                               separateDescendantChart_ ? descendantChart : main};
    chunk.Clear();
    for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
        buffers[part].Target(chunk.Text(part));
    }

    const std::vector<std::int64_t>& sorted = sorted_;
    const std::size_t first = number * kChunkSize;
    const std::size_t last = std::min(first + kChunkSize, sorted.size());
    for (std::size_t counter = first; counter < last; ++counter) {
        const std::int64_t record = sorted[counter];
        writer.Ahead(sorted, counter);
        // Every record in sorted must exist in the tree, because its individual is dereferenced
        // without a check.
        writer.WriteEntry(streams, *tree_.GetIndividual(record), record);
        // EndItem closes the entry's text in every part, and the flags are taken at the same point
        // so that they match that text.
        Written& written = chunk.EndItem();
        for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
            written.part[part] = buffers[part].TakeWritten();
        }
    }
}

const RenderedEntry& EntryPipeline::Take(std::size_t counter) {
    const std::size_t number = counter / kChunkSize;
    // Counters must reach the chunks in number order. Skipping a chunk or going back to an earlier
    // one makes ChunkPipeline::Take throw std::logic_error.
    if (number != currentChunk_) {
        currentSlot_ = chunks_->Take(number);
        currentChunk_ = number;
    }
    const Chunk& chunk = slots_[currentSlot_];
    // For example, counter 2 × kChunkSize + 5 is item 5 of chunk 2.
    const std::size_t index = counter - number * kChunkSize;
    const Written& written = chunk.ItemAt(index);
    for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
        // current_ is overwritten by the next Take. Moving to a later chunk also frees this slot,
        // after which a worker may rewrite the text these views point into.
        current_.text[part] = chunk.PartOf(index, part);
        current_.written[part] = written.part[part];
    }
    return current_;
}

}  // namespace tavorin
