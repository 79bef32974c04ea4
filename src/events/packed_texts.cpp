#include "events/packed_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tavorin {

namespace {

// Block formats, told apart by the first byte:
//   kNarrow: [kNarrow][count: 1 byte][end offsets: 1 byte each][bytes]
//   kWide:   [kWide][count: 4 bytes][end offsets: 4 bytes each][bytes]
// Most events hold a short date and place, which the narrow form stores with 4 bytes of
// overhead instead of 13: the difference decides the allocator's size class.
constexpr unsigned char kNarrow = 1;
constexpr unsigned char kWide = 4;

std::uint32_t LoadWord(const char* at, unsigned char width) {
    if (width == kNarrow) {
        return static_cast<unsigned char>(*at);
    }
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

void StoreWord(char* at, unsigned char width, std::uint32_t word) {
    if (width == kNarrow) {
        *at = static_cast<char>(static_cast<unsigned char>(word));
    } else {
        std::memcpy(at, &word, sizeof word);
    }
}

}  // namespace

unsigned char PackedTexts::Width() const {
    return static_cast<unsigned char>(block_[0]);
}

std::size_t PackedTexts::Count() const {
    return block_ ? LoadWord(block_.get() + 1, Width()) : 0;
}

std::uint32_t PackedTexts::End(std::size_t slot) const {
    const unsigned char width = Width();
    return LoadWord(block_.get() + 1 + width * (1 + slot), width);
}

std::string_view PackedTexts::Get(std::size_t slot) const {
    std::size_t count = Count();
    if (slot >= count) {
        return {};
    }
    std::uint32_t begin = slot == 0 ? 0 : End(slot - 1);
    const char* bytes = block_.get() + 1 + Width() * (1 + count);
    return std::string_view(bytes + begin, End(slot) - begin);
}

void PackedTexts::Set(std::size_t slot, std::string_view text) {
    // Few slots per record: a small stack array covers the usual case without allocating.
    std::size_t count = std::max(Count(), slot + 1);
    std::string_view local[8];
    std::vector<std::string_view> large;
    std::string_view* texts = local;
    if (count > std::size(local)) {
        large.resize(count);
        texts = large.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = i == slot ? text : Get(i);
    }
    Assign(std::span<const std::string_view>(texts, count));
}

void PackedTexts::Assign(std::span<const std::string_view> texts) {
    std::size_t count = texts.size();
    if (count == 0) {
        block_.reset();
        return;
    }
    std::size_t bytes = 0;
    for (std::string_view text : texts) {
        bytes += text.size();
    }
    const unsigned char width = (count <= 0xFF && bytes <= 0xFF) ? kNarrow : kWide;
    const std::size_t header = 1 + width * (1 + count);
    if (count > std::numeric_limits<std::uint32_t>::max() ||
        bytes > std::numeric_limits<std::uint32_t>::max() - header) {
        throw std::length_error("Text too long to store");
    }
    // Build the new block completely before releasing the old one: the views may point into it.
    auto block = std::make_unique_for_overwrite<char[]>(header + bytes);
    block[0] = static_cast<char>(width);
    StoreWord(block.get() + 1, width, static_cast<std::uint32_t>(count));
    std::uint32_t end = 0;
    char* out = block.get() + header;
    for (std::size_t i = 0; i < count; ++i) {
        if (!texts[i].empty()) {
            std::memcpy(out + end, texts[i].data(), texts[i].size());
        }
        end += static_cast<std::uint32_t>(texts[i].size());
        StoreWord(block.get() + 1 + width * (1 + i), width, end);
    }
    block_ = std::move(block);
}

}  // namespace tavorin
