#pragma once

namespace tavorin {

struct ExportContext;

// The plain-text index file ("index.txt" in the output folder) of an export: OpenTextIndex
// runs after the index pages and, when the text index is required, opens the file on
// `context.textIndexStream` and writes its header row; the individual-pages phase writes one
// row per individual; CloseTextIndex runs after that phase.
void OpenTextIndex(ExportContext& context);
void CloseTextIndex(ExportContext& context);

}  // namespace tavorin
