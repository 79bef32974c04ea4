#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tavorin {

struct ExportContext;
struct ExportSettings;
class Individual;

// The plain-text index file ("index.txt" in the output folder) of an export: one line per
// individual with the address of its entry, its names and the dates and places of its birth
// and death, the fields divided by the export's TextIndexForm::fieldSeparator; with
// `includesGedcomId` every line starts with the source file and the GEDCOM id. Text
// is written as held, with no escaping; only places are enclosed in double quotes, unchanged
// inside. Every line has as many separators as the header.

// Runs after the index pages. When the text index is required, opens the file's temporary name
// (`context.siteFiles`) on `context.textIndexStream` and writes the header row. A file that
// cannot be opened does not end the export: the export goes on without a text index and a
// warning naming the file goes to `context.warnings`.
void OpenTextIndex(ExportContext& context);
// Runs after the individual-pages phase: closes the file and puts it in place, or, when any of
// its lines could not be written, drops it (an older index.txt stays) and adds a warning.
void CloseTextIndex(ExportContext& context);

// Writes the header row: "Original Gedcom File" and "GedCom ID" first when `includeGedcomId`,
// then "URL", "Surname", "Given Name", "Birth Date", "Birth Place", "Death Date",
// "Death Place", each but the last followed by `separator`; then a line end.
void WriteTextIndexHeader(std::ostream& stream, std::string_view separator, bool includeGedcomId);

// Writes the row of `individual` (record index `record`, on the people page `pageName`) to
// `stream`, built in `line` (a buffer the caller reuses), with the separator, GEDCOM id switch
// and event flags of `settings`. Writes nothing when the text index is not required, when
// `stream` is in a failed state, or when the individual has neither surname nor given names.
// Birth and death are the first included birth-like and death-like events; one without date
// and place counts as missing, and so do both when `hideDetails` (a living person's dates and
// places stay off the site).
void WriteTextIndexRow(std::ostream& stream, const ExportSettings& settings,
                       const Individual& individual, std::string_view pageName, std::int64_t record,
                       bool hideDetails, std::string& line);

// The row of `individual` appended to `line`, including the line end.
void AppendTextIndexRow(const ExportSettings& settings, const Individual& individual,
                        std::string_view pageName, std::int64_t record, bool hideDetails,
                        std::string& line);

}  // namespace tavorin
