/*
 * A direct-mapped cache: each input hashes to one slot, and a later value that lands in the same
 * slot overwrites the earlier one. Entries belong to one window manager; a lookup under another
 * misses, and a store under another empties the cache first.
 */
#include "charset/conversion_cache.h"

#include <functional>

namespace tavorin {

std::size_t ConversionCache::SlotOf(std::string_view input) {
    // The mask gives a valid index for any hash only while kSlotCount is a power of two.
    return std::hash<std::string_view>{}(input) & (kSlotCount - 1);
}

const std::string* ConversionCache::Find(std::string_view input,
                                         const IWindowManager& windowManager) const {
    // Slots are made on the first store, so a cache that was never filled misses here without
    // allocating.
    if (&windowManager != windowManager_ || slots_.empty() || input.size() > kLongestValue) {
        return nullptr;
    }
    const Slot& slot = slots_[SlotOf(input)];
    return slot.used && slot.input == input ? &slot.output : nullptr;
}

void ConversionCache::Store(std::string_view input, std::string_view output,
                            const IWindowManager& windowManager) {
    if (input.size() > kLongestValue) {
        return;
    }
    // Any window manager other than the current one empties the cache before the new entry goes
    // in.
    if (&windowManager != windowManager_) {
        Clear();
        windowManager_ = &windowManager;
    }
    if (slots_.empty()) {
        slots_.resize(kSlotCount);
    }
    Slot& slot = slots_[SlotOf(input)];
    slot.input.assign(input.data(), input.size());
    slot.output.assign(output.data(), output.size());
    slot.used = true;
}

void ConversionCache::Clear() {
    for (Slot& slot : slots_) {
        // The slot strings keep their capacity; only the used flags are reset.
        slot.used = false;
    }
    windowManager_ = nullptr;
}

}  // namespace tavorin
