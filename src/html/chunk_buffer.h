#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// The text a worker renders for one chunk of consecutive items (index rows, people-page
// entries), kept in `Parts` growing strings so that a chunk costs a few allocations, not one
// per item; beside each item's text, an `Item` of the renderer's own. Filled by one worker,
// then read by the consumer that took the chunk; never both at once (ChunkPipeline hands the
// slot over).
template <std::size_t Parts, typename Item>
class ChunkBuffer {
  public:
    // Empties the buffer for the next chunk, keeping the memory.
    void Clear() {
        for (std::string& text : text_) {
            text.clear();
        }
        entries_.clear();
    }

    // The text of `part` that the item being rendered appends to.
    std::string& Text(std::size_t part) { return text_[part]; }

    // Ends the item being rendered: what was appended to each part since the last item ended
    // is its text. Returns the item's own record to fill in.
    Item& EndItem() {
        Entry& entry = entries_.emplace_back();
        for (std::size_t part = 0; part < Parts; ++part) {
            entry.end[part] = static_cast<std::uint32_t>(text_[part].size());
        }
        return entry.item;
    }

    std::size_t Count() const { return entries_.size(); }

    // The text of item `index` in `part`; valid until the buffer is changed.
    std::string_view PartOf(std::size_t index, std::size_t part) const {
        const std::uint32_t begin = index == 0 ? 0 : entries_[index - 1].end[part];
        return std::string_view(text_[part]).substr(begin, entries_[index].end[part] - begin);
    }
    const Item& ItemAt(std::size_t index) const { return entries_[index].item; }

  private:
    struct Entry {
        std::array<std::uint32_t, Parts> end;
        Item item;
    };

    std::array<std::string, Parts> text_;
    std::vector<Entry> entries_;
};

}  // namespace tavorin
