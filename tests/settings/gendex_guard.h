/*
 * Test helper that sets the three text-index values for one scope and restores the earlier ones
 * when that scope ends. The constructor reads the current values in its initializer list before
 * setting the new ones, and the destructor writes the saved values back.
 */
#pragma once

#include <string>
#include <string_view>

#include "settings/gendex_options.h"

namespace tavorin::testing {

// Sets the text-index values for one test and restores the earlier ones afterwards.
class GendexGuard {
  public:
    GendexGuard(bool required, std::string_view separator, bool includeGedcomId)
        : required_(GetIndexRequired()),
          separator_(GetIndexFieldSeparator()),
          includeGedcomId_(GetIndexIncludesGedcomId()) {
        SetIndexRequired(required ? 1 : 0);
        SetIndexFieldSeparator(separator);
        SetIndexIncludesGedcomId(includeGedcomId ? 1 : 0);
    }
    ~GendexGuard() {
        SetIndexRequired(required_);
        SetIndexFieldSeparator(separator_);
        SetIndexIncludesGedcomId(includeGedcomId_);
    }
    // Copying is deleted because a copy would restore the same saved values a second time.
    GendexGuard(const GendexGuard&) = delete;
    GendexGuard& operator=(const GendexGuard&) = delete;

  private:
    int required_;
    std::string separator_;
    int includeGedcomId_;
};

}  // namespace tavorin::testing
