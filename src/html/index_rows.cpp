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

// How many rows ahead each link of a row's chain of records is asked for: the tree's slot, the
// individual, its event table and names, its first events, their texts. Each link is asked
// for two rows before the next one is read from it.
constexpr std::size_t kSlotAhead = 10;
constexpr std::size_t kIndividualAhead = 8;
constexpr std::size_t kTableAhead = 6;
constexpr std::size_t kEventsAhead = 4;
constexpr std::size_t kTextsAhead = 2;
// Birth and death are nearly always among a person's first events.
constexpr std::size_t kEventsAsked = 4;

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

// The people come in name order, scattered over memory, and a row reads a chain of records,
// each found through the one before. Asking for every link a few rows before it is read lets
// those waits overlap with the rendering of the rows in between.
void IndexRowSource::PrefetchAhead(std::size_t counter) const {
    const std::size_t size = sorted_.size();
    if (counter + kSlotAhead < size) {
        tree_.PrefetchIndividualSlot(sorted_[counter + kSlotAhead]);
    }
    const auto ahead = [&](std::size_t distance) -> const Individual* {
        return counter + distance < size ? tree_.GetIndividual(sorted_[counter + distance])
                                         : nullptr;
    };
    if (const Individual* individual = ahead(kIndividualAhead)) {
        PrefetchObject(individual);
    }
    if (const Individual* individual = ahead(kTableAhead)) {
        individual->events().PrefetchTable();
        individual->PrefetchNames();
    }
    if (const Individual* individual = ahead(kEventsAhead)) {
        individual->events().PrefetchEvents(kEventsAsked);
    }
    if (const Individual* individual = ahead(kTextsAhead)) {
        const EventList& events = individual->events();
        for (std::size_t at = 0; at < kEventsAsked && at < events.Size(); ++at) {
            events[at].PrefetchTexts();
        }
    }
}

void IndexRowSource::Render(std::size_t first, std::size_t last, Chunk& chunk) const {
    chunk.Clear();
    const std::string* previous = nullptr;
    if (first > 0) {
        previous = &tree_.GetIndividual(sorted_[first - 1])->surname();
    }
    for (std::size_t counter = first; counter < last; ++counter) {
        PrefetchAhead(counter);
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
