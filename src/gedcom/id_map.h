#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// Maps the cross-reference identifiers of one GEDCOM file and one record kind (individuals,
// families or notes) to dense indices. Identifiers are the texts the GEDCOM reader delivers:
// the leading "@" kept, the closing one dropped ("@I12" for @I12@), compared bytewise. A record
// line and the pointers to it therefore meet in the same entry, whatever their order.
//
// The first identifier asked for gets `Base()`, the next new one `Base() + 1`, and so on, so
// each file numbers its records after those of the files read before it. The map lives only
// while one file is imported.
class IdMap {
  public:
    explicit IdMap(std::int64_t base);

    IdMap(const IdMap&) = delete;
    IdMap& operator=(const IdMap&) = delete;

    // The index of `id`; an identifier not seen before is entered with
    // `Base()` + the number of identifiers already in the map. The empty identifier is an
    // identifier like any other.
    std::int64_t IndexOf(std::string_view id);

    std::int64_t Base() const { return base_; }
    // Number of distinct identifiers entered so far.
    std::size_t Size() const { return size_; }

  private:
    // Open addressing. Identifiers of up to kInlineKey bytes (nearly all) sit in the slot
    // itself, so a lookup touches one cache line; longer ones live in one byte arena. No
    // allocation per identifier either way.
    static constexpr std::size_t kInlineKey = 16;
    struct Slot {
        union {
            char bytes[kInlineKey];
            std::uint64_t offset;  // into keys_, for longer identifiers
        } key = {};
        std::uint32_t keyLength = 0;
        std::uint32_t hashTag = 0;  // upper hash bits, to skip most byte comparisons
        std::int64_t index = -1;    // -1: slot unused
    };

    std::string_view KeyOf(const Slot& slot) const;
    void Grow();

    std::int64_t base_;
    std::size_t size_ = 0;
    std::string keys_;
    std::vector<Slot> slots_;
};

}  // namespace tavorin
