#include "gedcom/line_pipeline.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gedcom/gedcom_line.h"
#include "gedcom/text_file_reader.h"

namespace tavorin {

namespace {

// A batch ends after this many bytes of identifiers and values or this many lines, whichever
// comes first: large enough that handing a batch over costs nothing per line, small enough that
// the taking thread starts at once and the batches stay in the cache.
constexpr std::size_t kBatchBytes = 256 * 1024;
constexpr std::size_t kBatchLines = 8192;
// Batches in the ring: one being read by the worker, one being taken, the rest waiting.
constexpr std::size_t kBatchCount = 4;

using Entry = LinePipeline::Entry;

struct Batch {
    std::string bytes;  // identifiers and values of the lines, back to back
    std::vector<Entry> entries;
    std::exception_ptr error;  // raised after the entries
    bool last = false;         // the input ends after the entries (and the error)

    void Clear() {
        bytes.clear();
        entries.clear();
        error = nullptr;
        last = false;
    }

    std::size_t Append(std::string_view text) {
        const std::size_t begin = bytes.size();
        bytes.append(text);
        return begin;
    }

    // Reads lines from `file` until the batch is full or the input ends.
    void Fill(TextFileReader& file) {
        LinePipeline::Line line;
        while (bytes.size() < kBatchBytes && entries.size() < kBatchLines) {
            if (!CutNextLine(file, line)) {
                last = true;
                return;
            }
            const GedcomLineParts& parts = line.parts;
            const std::size_t idBegin = Append(parts.id);
            const std::size_t valueBegin = Append(parts.value);
            entries.push_back(Entry{line.length, idBegin, parts.id.size(), valueBegin,
                                    parts.value.size(), parts.level, parts.tag});
        }
    }
};

}  // namespace

// The ring of batches. The worker fills batch (taking + full) % kBatchCount while
// full < kBatchCount; the taker reads batch `taking` while full > 0 and hands it back by
// moving `taking` on. Only `full` and `stop` are shared, under the mutex; the mutex also orders
// the batch contents between the two threads.
struct LinePipeline::Shared {
    TextFileReader& file;
    std::array<Batch, kBatchCount> batches;
    std::mutex mutex;
    std::condition_variable filled;
    std::condition_variable emptied;
    std::size_t full = 0;
    bool stop = false;

    // The taker's own state.
    std::size_t taking = 0;
    bool holding = false;
    bool finished = false;

    std::thread worker;

    explicit Shared(TextFileReader& source) : file(source) {}

    void Work() {
        std::size_t at = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                emptied.wait(lock, [this] { return stop || full < kBatchCount; });
                if (stop) {
                    return;
                }
            }
            Batch& batch = batches[at];
            batch.Clear();
            try {
                batch.Fill(file);
            } catch (...) {
                batch.error = std::current_exception();
                batch.last = true;
            }
            const bool last = batch.last;
            {
                std::lock_guard lock(mutex);
                ++full;
            }
            filled.notify_one();
            if (last) {
                return;
            }
            at = (at + 1) % kBatchCount;
        }
    }
};

LinePipeline::LinePipeline(TextFileReader& file) : shared_(std::make_unique<Shared>(file)) {
    shared_->worker = std::thread([shared = shared_.get()] { shared->Work(); });
}

LinePipeline::~LinePipeline() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    shared_->emptied.notify_all();
    shared_->worker.join();
}

bool CutNextLine(TextFileReader& file, LinePipeline::Line& line) {
    while (!file.AtEnd()) {
        const std::string_view text = SkipLineBlanks(file.ReadLineView());
        // A line of one character cannot be a GEDCOM line, and keeping the previous fields
        // would repeat that line.
        if (text.size() < 2) {
            continue;
        }
        line.length = text.size();
        line.parts = CutGedcomLine(text);
        return line.parts.tag != TagCode::kTrlr;
    }
    return false;
}

bool LinePipeline::NextBatch(Line& line) {
    Shared& s = *shared_;
    if (s.finished) {
        return false;
    }
    if (s.holding) {
        Batch& batch = s.batches[s.taking];
        if (batch.last) {
            s.finished = true;
            if (batch.error) {
                std::rethrow_exception(batch.error);
            }
            return false;
        }
        {
            std::lock_guard lock(s.mutex);
            --s.full;
            s.holding = false;
        }
        s.taking = (s.taking + 1) % kBatchCount;
        s.emptied.notify_one();
    }
    {
        std::unique_lock lock(s.mutex);
        s.filled.wait(lock, [&s] { return s.full > 0; });
        s.holding = true;
    }
    const Batch& batch = s.batches[s.taking];
    next_ = batch.entries.data();
    end_ = next_ + batch.entries.size();
    bytes_ = batch.bytes;
    // A batch may hold no lines at all (the input ended or failed right at its start).
    return Next(line);
}

}  // namespace tavorin
