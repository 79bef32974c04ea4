#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "services/window_manager_interface.h"

namespace tavorin {

// Remembers recent conversions of values that needed the window manager's text services (a
// UTF-16 round trip and normalisation). Genealogy files repeat the same places and names
// thousands of times, and a remembered value costs a hash and a copy instead.
//
// Direct-mapped: each value has one slot, chosen by its hash, and a new value takes the slot
// from the one there. A conversion is remembered together with the window manager that made
// it and is only found again with that window manager. Values longer than kLongestValue bytes
// (notes, mostly unique) are not remembered.
class ConversionCache {
  public:
    static constexpr std::size_t kLongestValue = 200;

    // The remembered conversion of `input` made with `windowManager`, or null. Valid until
    // the next Store or Clear.
    const std::string* Find(std::string_view input, const IWindowManager& windowManager) const;
    // Remembers that `input` converts to `output` with `windowManager`.
    void Store(std::string_view input, std::string_view output,
               const IWindowManager& windowManager);
    // Forgets every conversion.
    void Clear();

  private:
    static constexpr std::size_t kSlotCount = 4096;  // a power of two
    struct Slot {
        std::string input;
        std::string output;
        bool used = false;
    };
    static std::size_t SlotOf(std::string_view input);

    std::vector<Slot> slots_;  // made by the first Store
    const IWindowManager* windowManager_ = nullptr;
};

}  // namespace tavorin
