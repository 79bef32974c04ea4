#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tavorin {

// Renders numbered chunks of work on worker threads ahead of one consumer, which takes them in
// number order. Chunk n is rendered into slot n % slotCount; a slot takes its next chunk once the
// consumer has moved past the chunk it held, so at most slotCount chunks are ever held.
//
// What a chunk holds is the owner's business: it keeps the slots and gives the pipeline a
// factory of renderers. Each worker makes its own renderer on its own thread, so renderers need
// not be shareable.
class ChunkPipeline {
  public:
    class Renderer {
      public:
        virtual ~Renderer() = default;
        // Renders chunk `number` into slot `slot`; may throw, and the consumer gets the failure
        // when it takes that chunk.
        virtual void Render(std::size_t number, std::size_t slot) = 0;
    };
    using RendererFactory = std::function<std::unique_ptr<Renderer>()>;

    // Starts `workers` threads (at least one). The factory and whatever it refers to must stay
    // valid until the pipeline is destroyed.
    ChunkPipeline(std::size_t chunkCount, std::size_t slotCount, unsigned workers,
                  RendererFactory makeRenderer);
    // Stops and joins the workers, also while an exception unwinds the consumer; chunks that
    // were never taken are not waited for.
    ~ChunkPipeline();
    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;

    // Waits until chunk `number` is rendered and returns its slot, which stays unchanged until
    // the next call. The slots of the chunks before it become free. Call with 0, 1, 2, ... in
    // turn, below the chunk count: any other number throws std::logic_error, since the workers
    // render in that order and a skipped or repeated number would wait forever or hand over a
    // slot a worker is writing. Rethrows the failure of rendering that chunk.
    std::size_t Take(std::size_t number);

    // Worker threads worth starting on this machine beside the consumer: none with a single
    // processor, otherwise one per processor, at most three.
    static unsigned WorkersForThisMachine();

  private:
    void Work();
    void Stop();

    const std::size_t chunkCount_;
    const RendererFactory makeRenderer_;
    // Per slot: the chunk it holds (SIZE_MAX while none) and the failure of rendering it.
    std::vector<std::size_t> slotChunk_;
    std::vector<std::exception_ptr> slotFailure_;

    std::atomic<std::size_t> nextChunk_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t consumedChunks_ = 0;  // chunks below this number are done with and free
    std::size_t nextTake_ = 0;        // the number Take expects next (consumer's thread only)
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace tavorin
