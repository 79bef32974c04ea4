#pragma once

// The settings of one export, taken together when it starts. The export's options come from
// the caller; the other values have their home in the program-wide values of
// partition_options.h, note_options.h, gendex_options.h and event_selection.h, which the
// settings loader and the options sheet change on the user-interface thread. The export copies
// them once, on the thread that starts it, and from then on every page writer and worker reads
// its settings from this copy, passed by const reference, and never from the program-wide
// values: a change made meanwhile holds from the next export on.

#include <cstdint>
#include <string>

#include "settings/event_selection.h"
#include "settings/export_options.h"

namespace tavorin {

// How people are divided into page files, and where the files go.
struct PageLayout {
    int individualsPerFile = 20;  // people per page (and per chart and notes page), >= 1
    int indexBlockSize = 20;      // people per block of the index, >= 1
    int indexBlocksPerFile = 5;   // blocks per index page, >= 1
    bool flat = false;            // every page in the output folder itself, no sub-folders
};

// How a note is written into a page.
struct NoteForm {
    std::uint16_t wrapAt = 80;  // wrap column of pre-formatted notes, in bytes
    bool wrapEnabled = true;    // pre-formatted notes are wrapped at all
    bool retainFormatting = false;  // pre-formatted (true) or one paragraph per line (false)
};

// What the plain-text index file holds.
struct TextIndexForm {
    bool required = true;                 // the file is written
    std::string fieldSeparator = "\xA7";  // between fields; any length
    bool includesGedcomId = false;        // each line starts with source file and GEDCOM id
};

struct ExportSettings {
    ExportOptions options;
    PageLayout layout;
    NoteForm notes;
    TextIndexForm textIndex;
    // Each event kind's include flag, by flag index.
    EventSelectionValues events{};

    // `options` with the program-wide values as they are now. Call on the thread that owns
    // those values (the user-interface thread, or the one that starts the export).
    static ExportSettings Take(const ExportOptions& options);
};

// The program-wide values of each group as they are now (same thread rule as Take).
PageLayout CurrentPageLayout();
NoteForm CurrentNoteForm();
TextIndexForm CurrentTextIndexForm();

}  // namespace tavorin
