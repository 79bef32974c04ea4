#pragma once

#include <cstdint>
#include <sstream>

#include "../settings/note_options_guard.h"
#include "../settings/partition_guard.h"
#include "html/individual_entry.h"
#include "settings/export_settings.h"
#include "small_tree.h"

namespace tavorin::testing {

// A small tree whose people-page entries are written to four captured streams, under fixed
// partition and note settings.
class EntryTest : public SmallTreeTest {
  protected:
    // Empties the streams, then writes the entry of `record` with `writer`; the charts go onto
    // their own streams when `separate`, else into the main one.
    void WriteEntryOf(EntryWriter& writer, std::int64_t record, bool separate) {
        for (std::ostringstream* stream : {&main, &notes, &ancestors, &descendants}) {
            stream->str("");
        }
        const EntryStreams streams{main, notes, separate ? ancestors : main,
                                   separate ? descendants : main};
        writer.WriteEntry(streams, *tree.GetIndividual(record), record);
    }

    PartitionGuard partition{20, 20, 5, false};
    NoteOptionsGuard noteOptions{false, true, 80};
    std::ostringstream main;
    std::ostringstream notes;
    std::ostringstream ancestors;
    std::ostringstream descendants;
};

}  // namespace tavorin::testing
