#pragma once

namespace tavorin {

struct ExportContext;

// Writes the index of people on the main stream: one row per individual in sort order, in
// blocks of the layout's indexBlockSize with indexBlocksPerFile blocks per page, each block
// ending with its navigation. Reports progress per individual.
void WriteIndexPages(ExportContext& context);

// Whether the next index row is written in bold. Alternates with every row written, and
// carries over from one export to the next while the program runs; false at start-up. Read
// and changed only on the thread that runs the export (by the index-page writer, which hands
// the row workers its value at the start), or on the user-interface thread between exports.
bool GetIndexBoldToggle();
void SetIndexBoldToggle(bool bold);

}  // namespace tavorin
