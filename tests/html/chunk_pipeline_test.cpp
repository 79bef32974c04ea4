/*
 * Checks ChunkPipeline, which renders numbered chunks with a given number of workers and hands
 * each finished chunk's slot to the consumer through Take, in order. Slots holds the rendered
 * text. Its factory makes Writer renderers that fill a slot with "chunk <n>", or throw for one
 * chosen number.
 */
#include "html/chunk_pipeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavorin {
namespace {

// Each chunk's slot gets the text "chunk <n>"; chunk `failing` throws instead, and so does
// every renderer when `factoryFails` is set.
struct Slots {
    // One empty string per slot. With 200 chunks and at most 5 slots, slots are reused, so a stale
    // text left from an earlier chunk would fail the equality checks.
    explicit Slots(std::size_t count) : text(count) {}

    ChunkPipeline::RendererFactory Factory(std::size_t failing, bool factoryFails = false) {
        // The lambda captures this, so the Slots must outlive the pipeline; each call makes a
        // fresh Writer.
        return [this, failing, factoryFails]() -> std::unique_ptr<ChunkPipeline::Renderer> {
            if (factoryFails) {
                throw std::runtime_error("no renderer");
            }
            return std::make_unique<Writer>(*this, failing);
        };
    }

    struct Writer final : ChunkPipeline::Renderer {
        Writer(Slots& slots, std::size_t failing) : slots(slots), failing(failing) {}
        void Render(std::size_t number, std::size_t slot) override {
            // Passing SIZE_MAX as `failing` makes no chunk throw, because chunk numbers stay below
            // it.
            if (number == failing) {
                throw std::runtime_error("chunk " + std::to_string(number) + " failed");
            }
            slots.text[slot] = "chunk " + std::to_string(number);
        }
        Slots& slots;
        std::size_t failing;
    };

    std::vector<std::string> text;
};

TEST(ChunkPipeline, HandsOverEveryChunkInOrderWhateverTheWorkers) {
    for (unsigned workers : {0u, 1u, 2u, 3u}) {
        for (std::size_t slotCount : {1u, 2u, 5u}) {
            Slots slots(slotCount);
            // Zero workers is among the cases. Whatever the count, Take(n) must return a slot that
            // already holds chunk n.
            ChunkPipeline pipeline(200, slotCount, workers, slots.Factory(SIZE_MAX));
            for (std::size_t n = 0; n < 200; ++n) {
                const std::size_t slot = pipeline.Take(n);
                ASSERT_LT(slot, slotCount);
                ASSERT_EQ(slots.text[slot], "chunk " + std::to_string(n))
                    << workers << " workers, " << slotCount << " slots";
            }
        }
    }
}

TEST(ChunkPipeline, RethrowsAFailureWhenItsChunkIsTaken) {
    Slots slots(4);
    // Chunk 7 of 50 fails. Chunks 0 to 6 must still come out whole before the failure is rethrown.
    ChunkPipeline pipeline(50, 4, 2, slots.Factory(7));
    for (std::size_t n = 0; n < 7; ++n) {
        EXPECT_EQ(slots.text[pipeline.Take(n)], "chunk " + std::to_string(n));
    }
    try {
        pipeline.Take(7);
        FAIL() << "chunk 7 should fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "chunk 7 failed");
    }
    // Leaving the pipeline now must not wait for the chunks after the failure.
}

TEST(ChunkPipeline, AFailureToMakeARendererReachesTheConsumer) {
    Slots slots(2);
    ChunkPipeline pipeline(10, 2, 2, slots.Factory(SIZE_MAX, true));
    EXPECT_THROW(pipeline.Take(0), std::runtime_error);
}

TEST(ChunkPipeline, RefusesATakeOutOfTurn) {
    // Chunks taken in turn first, then the number asked for out of turn; three chunks.
    struct Case {
        std::size_t takenBefore;
        std::size_t asked;
    };
    // Each case breaks the order: skipping ahead, going back to a taken chunk, or asking for 3
    // when only 0 to 2 exist.
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{1, 2}, Case{2, 0}, Case{3, 3}}) {
        Slots slots(2);
        ChunkPipeline pipeline(3, 2, 2, slots.Factory(SIZE_MAX));
        for (std::size_t n = 0; n < c.takenBefore; ++n) {
            pipeline.Take(n);
        }
        EXPECT_THROW(pipeline.Take(c.asked), std::logic_error)
            << c.takenBefore << " taken, then " << c.asked;
        // Refused, the pipeline still stops without waiting for anything.
    }
}

TEST(ChunkPipeline, StopsWithoutTakingAnything) {
    Slots slots(2);
    { ChunkPipeline pipeline(1000, 2, 3, slots.Factory(SIZE_MAX)); }
    { ChunkPipeline empty(0, 2, 2, slots.Factory(SIZE_MAX)); }
    SUCCEED();
}

}  // namespace
}  // namespace tavorin
