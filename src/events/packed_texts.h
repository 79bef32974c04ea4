#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tavorin {

// A short, indexed list of byte strings kept in one heap block, for records that exist by the
// million and whose texts are mostly short or empty (an event's date, place, witnesses).
// An empty list holds no block at all, so the object itself is one pointer wide.
//
// The block holds the slot count, the cumulative end offset of every slot and then the bytes;
// counts and offsets take one byte each when they fit, four otherwise. Slots past the count
// read as empty.
class PackedTexts {
  public:
    PackedTexts() = default;
    PackedTexts(PackedTexts&&) noexcept = default;
    PackedTexts& operator=(PackedTexts&&) noexcept = default;
    PackedTexts(const PackedTexts&) = delete;
    PackedTexts& operator=(const PackedTexts&) = delete;

    // Number of stored slots; every slot at or past it reads as empty.
    std::size_t Count() const;
    // The text in `slot`; empty past Count(). Valid until the next Set or Assign.
    std::string_view Get(std::size_t slot) const;
    // Asks the processor for the block without waiting for it (a hint for a coming Get).
    void Prefetch() const { __builtin_prefetch(block_.get()); }

    // Replaces the text of one slot, keeping the others; the count grows to slot + 1 when it
    // is lower. `text` may point into this object.
    void Set(std::size_t slot, std::string_view text);
    // Replaces every slot by `texts` (the count becomes texts.size(); no block when 0). The
    // views may point into this object.
    // Throws std::length_error when the total would not fit 32-bit offsets.
    void Assign(std::span<const std::string_view> texts);

  private:
    unsigned char Width() const;
    std::uint32_t End(std::size_t slot) const;

    std::unique_ptr<char[]> block_;
};

}  // namespace tavorin
