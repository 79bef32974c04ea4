#pragma once

// The settings of one export, copied together when it starts. The export's options come from
// the caller; the other values have their home in the program-wide values of
// partition_options.h, note_options.h, gendex_options.h and event_selection.h, which the
// settings loader and the options sheet change on the user-interface thread. The export copies
// them once, on the thread that starts it, and from then on every page writer and worker reads
// its settings from this copy, passed by const reference, and never the program-wide values: a
// change made meanwhile holds from the next export on.

#include "settings/event_selection.h"
#include "settings/export_options.h"
#include "settings/gendex_options.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"

namespace tavorin {

struct ExportSettings {
    ExportOptions options;
    PageLayout layout;
    NoteForm notes;
    TextIndexForm textIndex;
    // Each event kind's include flag, by flag index (EventFlag).
    EventSelectionValues events{};

    // `options` with the program-wide values as they are now. Call on the thread that owns
    // those values: the user-interface thread, which is also the one that starts an export.
    static ExportSettings Take(const ExportOptions& options);
};

}  // namespace tavorin
