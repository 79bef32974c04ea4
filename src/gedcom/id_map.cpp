#include "gedcom/id_map.h"

namespace tavorin {

namespace {

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A bijective finaliser that spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where an identifier's search starts, and the tag kept beside it.
struct Placement {
    std::uint64_t home;
    std::uint32_t tag;
};

constexpr std::uint64_t kGroup = 16;
constexpr std::size_t kMaxDigits = 18;  // fits a 64-bit number

// Files number their records (@I1, @I2, ...) and mostly refer to records near each other, so
// identifiers that differ only in the last digit of their number get neighbouring slots:
// sixteen consecutive numbers share one run of slots, and the runs are spread by hashing the
// rest. Other identifiers are hashed whole.
Placement PlacementOf(std::string_view id) {
    std::size_t digits = 0;
    while (digits < id.size() && IsDigit(id[id.size() - 1 - digits])) {
        ++digits;
    }
    if (digits == 0 || digits > kMaxDigits) {
        std::uint64_t hash = Mix(Fnv1a(id));
        return {hash, static_cast<std::uint32_t>(hash >> 32)};
    }
    std::uint64_t number = 0;
    for (char c : id.substr(id.size() - digits)) {
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // The digit count keeps @I01 and @I1 apart.
    std::uint64_t prefix = Fnv1a(id.substr(0, id.size() - digits)) ^ digits;
    std::uint64_t run = Mix(prefix ^ ((number / kGroup) * 0x9e3779b97f4a7c15ULL));
    std::uint64_t tag = Mix(prefix + number);
    return {(run & ~(kGroup - 1)) | (number % kGroup), static_cast<std::uint32_t>(tag >> 32)};
}

constexpr std::size_t kInitialSlots = 64;

}  // namespace

IdMap::IdMap(std::int64_t base) : base_(base), slots_(kInitialSlots) {}

std::int64_t IdMap::IndexOf(std::string_view id) {
    Placement placement = PlacementOf(id);
    std::uint32_t tag = placement.tag;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = placement.home & mask;; i = (i + 1) & mask) {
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
    std::size_t i = placement.home & mask;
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
        std::size_t i = PlacementOf(KeyOf(slot)).home & mask;
        while (slots_[i].index >= 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }
}

}  // namespace tavorin
