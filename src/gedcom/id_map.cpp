#include "gedcom/id_map.h"

namespace tavorin {

namespace {

// FNV-1a, then a final mix so that short identifiers that differ only in their last digits
// spread over the whole table.
std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

constexpr std::size_t kInitialSlots = 64;

}  // namespace

IdMap::IdMap(std::int64_t base) : base_(base), slots_(kInitialSlots) {}

std::int64_t IdMap::IndexOf(std::string_view id) {
    std::uint64_t hash = HashBytes(id);
    std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.index < 0) {
            break;
        }
        if (slot.hashTag == tag && slot.keyLength == id.size() && KeyOf(slot) == id) {
            return slot.index;
        }
    }

    // Keep the load below one half so that probe runs stay short.
    if ((size_ + 1) * 2 > slots_.size()) {
        Grow();
        mask = slots_.size() - 1;
    }
    std::size_t i = hash & mask;
    while (slots_[i].index >= 0) {
        i = (i + 1) & mask;
    }
    Slot& slot = slots_[i];
    if (id.size() <= kInlineKey) {
        id.copy(slot.key.bytes, id.size());
    } else {
        slot.key.offset = keys_.size();
        keys_.append(id);
    }
    slot.keyLength = static_cast<std::uint32_t>(id.size());
    slot.hashTag = tag;
    slot.index = base_ + static_cast<std::int64_t>(size_);
    ++size_;
    return slot.index;
}

std::string_view IdMap::KeyOf(const Slot& slot) const {
    if (slot.keyLength <= kInlineKey) {
        return std::string_view(slot.key.bytes, slot.keyLength);
    }
    return std::string_view(keys_).substr(slot.key.offset, slot.keyLength);
}

void IdMap::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index < 0) {
            continue;
        }
        std::size_t i = HashBytes(KeyOf(slot)) & mask;
        while (slots_[i].index >= 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }
}

}  // namespace tavorin
