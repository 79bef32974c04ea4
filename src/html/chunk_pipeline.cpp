#include "html/chunk_pipeline.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace tavorin {

unsigned ChunkPipeline::WorkersForThisMachine() {
    const unsigned processors = std::thread::hardware_concurrency();
    // The consumer's own thread spends much of its time in the system, writing files, so as
    // many workers as processors (up to three) keep the processors busy: with two, two workers
    // gave the people pages about 15% less wall time than one.
    return processors <= 1 ? 0 : std::min(processors, 3u);
}

ChunkPipeline::ChunkPipeline(std::size_t chunkCount, std::size_t slotCount, unsigned workers,
                             RendererFactory makeRenderer)
    : chunkCount_(chunkCount),
      makeRenderer_(std::move(makeRenderer)),
      slotChunk_(std::max<std::size_t>(slotCount, 1), SIZE_MAX),
      slotFailure_(slotChunk_.size()) {
    workers = std::max(workers, 1u);
    workers_.reserve(workers);
    try {
        for (unsigned i = 0; i < workers; ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    } catch (...) {
        Stop();
        throw;
    }
}

ChunkPipeline::~ChunkPipeline() {
    Stop();
}

void ChunkPipeline::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

void ChunkPipeline::Work() {
    std::unique_ptr<Renderer> renderer;
    std::exception_ptr setUpFailure;
    try {
        renderer = makeRenderer_();
    } catch (...) {
        // Every chunk this worker claims carries the failure to the consumer.
        setUpFailure = std::current_exception();
    }
    for (;;) {
        const std::size_t number = nextChunk_.fetch_add(1);
        if (number >= chunkCount_) {
            return;
        }
        const std::size_t slot = number % slotChunk_.size();
        {
            // The slot is free once the chunk that held it before has been taken and left.
            std::unique_lock lock(mutex_);
            changed_.wait(
                lock, [&] { return stopping_ || number < consumedChunks_ + slotChunk_.size(); });
            if (stopping_) {
                return;
            }
        }
        std::exception_ptr failure = setUpFailure;
        if (!failure) {
            try {
                renderer->Render(number, slot);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        {
            std::lock_guard lock(mutex_);
            slotFailure_[slot] = failure;
            slotChunk_[slot] = number;
        }
        changed_.notify_all();
    }
}

std::size_t ChunkPipeline::Take(std::size_t number) {
    if (number != nextTake_ || number >= chunkCount_) {
        throw std::logic_error("ChunkPipeline::Take: chunk " + std::to_string(number) +
                               " asked for where chunk " + std::to_string(nextTake_) + " of " +
                               std::to_string(chunkCount_) + " was due");
    }
    ++nextTake_;
    const std::size_t slot = number % slotChunk_.size();
    std::unique_lock lock(mutex_);
    // Every chunk before this one is done with: their slots may take new chunks.
    consumedChunks_ = number;
    changed_.notify_all();
    changed_.wait(lock, [&] { return slotChunk_[slot] == number; });
    if (slotFailure_[slot]) {
        std::rethrow_exception(slotFailure_[slot]);
    }
    return slot;
}

}  // namespace tavorin
