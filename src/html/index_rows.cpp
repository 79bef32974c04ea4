#include "html/index_rows.h"

#include <algorithm>
#include <memory>

#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "html/prefetch_object.h"
#include "html/site_privacy.h"
#include "pages/links.h"
#include "services/markup_sanitizer.h"
#include "settings/export_settings.h"

namespace tavorin {

namespace {

// Appends a birth or death cell: the event's abbreviation and date, and its place when asked
// for. Empty unless the event is included and has a date.
void AppendEventCell(const EventSelectionValues& selection, const GenEvent* event, bool bold,
                     bool withPlace, std::string& row) {
    if (event == nullptr || !event->IsIncludedIn(selection) || event->GetDate().empty()) {
        return;
    }
    if (bold) {
        row += "<B>";
    }
    row += "<I>";
    row += event->GetAbbreviation();
    row += " </I>";
    AppendSanitizedMarkup(event->GetDate(), row);
    if (withPlace && !event->GetPlace().empty()) {
        row += " (";
        AppendSanitizedMarkup(event->GetPlace(), row);
        row += ')';
    }
    if (bold) {
        row += "</B>";
    }
}

constexpr std::size_t kPrefetchAhead = 8;

}  // namespace

void AppendIndexRowCells(const ExportSettings& settings, const Individual& individual,
                         std::int64_t record, bool bold, bool withPlace, bool hideDetails,
                         std::string& row) {
    if (bold) {
        row += "<B>";
    }
    AppendPersonNameLink(settings.layout, individual.sortPosition(), record, individual.surname(),
                         individual.givenNames(), individual.suffix(), row);
    if (bold) {
        row += "</B>";
    }
    row += "</TD><TD WIDTH=\"25\"></TD><TD>";
    if (!hideDetails) {
        AppendEventCell(settings.events, individual.events().FindBirth(settings.events), bold,
                        withPlace, row);
    }
    row += "</TD><TD WIDTH=\"25\"></TD><TD>";
    if (!hideDetails) {
        AppendEventCell(settings.events, individual.events().FindDeath(settings.events), bold,
                        withPlace, row);
    }
    row += "</TD></TR>\n";
}

class IndexRowSource::Renderer final : public ChunkPipeline::Renderer {
  public:
    explicit Renderer(IndexRowSource& source) : source_(source) {}
    void Render(std::size_t number, std::size_t slot) override {
        const std::size_t first = number * kChunkSize;
        source_.Render(first, std::min(first + kChunkSize, source_.sorted_.size()),
                       source_.slots_[slot]);
    }

  private:
    IndexRowSource& source_;
};

IndexRowSource::IndexRowSource(const FamilyTree& tree, const std::vector<std::int64_t>& sorted,
                               const ExportSettings& settings, const SitePrivacy& privacy,
                               bool firstBold, bool withPlace, unsigned workers,
                               std::size_t aheadFrom)
    : tree_(tree),
      sorted_(sorted),
      settings_(settings),
      privacy_(privacy),
      firstBold_(firstBold),
      withPlace_(withPlace) {
    if (workers == 0 || sorted_.size() < aheadFrom) {
        slots_.resize(1);
        return;
    }
    slots_.resize(2 * static_cast<std::size_t>(workers) + 2);
    chunks_.emplace((sorted_.size() + kChunkSize - 1) / kChunkSize, slots_.size(), workers,
                    [this] { return std::make_unique<Renderer>(*this); });
}

void IndexRowSource::Render(std::size_t first, std::size_t last, Chunk& chunk) const {
    chunk.Clear();
    const std::string* previous = nullptr;
    if (first > 0) {
        previous = &tree_.GetIndividual(sorted_[first - 1])->surname();
    }
    for (std::size_t counter = first; counter < last; ++counter) {
        // The people come in name order, scattered over memory: asking early for one a few
        // rows ahead hides most of the wait for it.
        if (counter + kPrefetchAhead < sorted_.size()) {
            if (const Individual* ahead = tree_.GetIndividual(sorted_[counter + kPrefetchAhead])) {
                PrefetchObject(ahead);
            }
        }
        const Individual& individual = *tree_.GetIndividual(sorted_[counter]);
        const bool bold = firstBold_ != (counter % 2 == 1);
        AppendIndexRowCells(settings_, individual, sorted_[counter], bold, withPlace_,
                            privacy_.HidesDetails(sorted_[counter]), chunk.Text(0));
        const std::string& surname = individual.surname();
        chunk.EndItem() = RowFacts{&surname, individual.sortPosition(),
                                   previous != nullptr && *previous == surname};
        previous = &surname;
    }
}

const IndexRow& IndexRowSource::Take(std::size_t counter) {
    std::size_t index = 0;
    if (!chunks_) {
        // One row at a time, rendered here.
        Render(counter, counter + 1, slots_.front());
    } else {
        const std::size_t number = counter / kChunkSize;
        if (number != currentChunk_) {
            currentSlot_ = chunks_->Take(number);
            currentChunk_ = number;
        }
        index = counter - number * kChunkSize;
    }
    const Chunk& chunk = slots_[currentSlot_];
    const RowFacts& row = chunk.ItemAt(index);
    current_.cells = chunk.PartOf(index, 0);
    current_.surname = row.surname;
    current_.sortPosition = row.sortPosition;
    current_.sameSurnameAsPrevious = row.sameSurnameAsPrevious;
    return current_;
}

}  // namespace tavorin
