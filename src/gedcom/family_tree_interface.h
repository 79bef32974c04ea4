#pragma once

#include <cstdint>
#include <string_view>

#include "services/string_setter.h"
#include "services/window_manager_interface.h"
#include "settings/export_options.h"
#include "settings/export_result.h"

namespace tavorin {

// The family tree as the main window sees it. The order of the operations is part of the
// interface: add nothing in between.
class IFamilyTree {
  public:
    virtual ~IFamilyTree() = default;

    // Reads one GEDCOM file into the tree, after what earlier imports read. Reports the running
    // counts through `windowManager`; the "Individuals Sorted" counter continues from
    // `sortedCountStart`. On failure the message goes to `errorSink` (zero-terminated form) and
    // the result is false; the tree then holds what was read before the failure and should be
    // discarded.
    virtual bool Import(std::string_view path, IWindowManager& windowManager,
                        std::uint64_t sortedCountStart, IStringSetter& errorSink) = 0;
    // Individuals created by INDI records, over all imports.
    virtual std::uint64_t GetIndividualCount() const = 0;
    // FAM records read over all imports, duplicates included.
    virtual std::uint64_t GetFamilyCount() const = 0;
    // Writes the web site. Throws the stream failure when a page cannot be written. Parts
    // that were left out while the rest was written (a text index file that could not be
    // opened) are reported as warnings in the result, for the caller to show.
    virtual ExportResult Export(const ExportOptions& options, IWindowManager& windowManager) = 0;
};

}  // namespace tavorin
