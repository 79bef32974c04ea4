#include "events/packed_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

namespace tavorin {

namespace {

constexpr std::size_t kWord = sizeof(std::uint32_t);

std::uint32_t LoadWord(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, kWord);
    return word;
}

void StoreWord(char* at, std::uint32_t word) {
    std::memcpy(at, &word, kWord);
}

}  // namespace

std::size_t PackedTexts::Count() const {
    return block_ ? LoadWord(block_.get()) : 0;
}

std::uint32_t PackedTexts::End(std::size_t slot) const {
    return LoadWord(block_.get() + kWord * (1 + slot));
}

std::string_view PackedTexts::Get(std::size_t slot) const {
    std::size_t count = Count();
    if (slot >= count) {
        return {};
    }
    std::uint32_t begin = slot == 0 ? 0 : End(slot - 1);
    const char* bytes = block_.get() + kWord * (1 + count);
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
    std::size_t header = kWord * (1 + count);
    std::size_t total = header;
    for (std::size_t i = 0; i < count; ++i) {
        total += texts[i].size();
    }
    if (total > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Text too long to store");
    }
    // Build the new block completely before releasing the old one: the views may point into it.
    auto block = std::make_unique_for_overwrite<char[]>(total);
    StoreWord(block.get(), static_cast<std::uint32_t>(count));
    std::uint32_t end = 0;
    char* bytes = block.get() + header;
    for (std::size_t i = 0; i < count; ++i) {
        if (!texts[i].empty()) {
            std::memcpy(bytes + end, texts[i].data(), texts[i].size());
        }
        end += static_cast<std::uint32_t>(texts[i].size());
        StoreWord(block.get() + kWord * (1 + i), end);
    }
    block_ = std::move(block);
}

}  // namespace tavorin
