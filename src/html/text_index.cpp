/*
 * Writes index.txt. OpenTextIndex opens a temporary file through siteFiles and writes the header.
 * WriteTextIndexRow then adds one flushed line per individual, and CloseTextIndex closes the file
 * and either commits it into place or drops it with a warning. The stream held in the context
 * carries the state between these calls: unopened means no text index, and failed means rows are
 * skipped and the file is dropped at close. Rows are assembled by AppendTextIndexRow, with fields
 * divided by the configured separator.
 */
#include "html/text_index.h"

#include <charconv>
#include <fstream>
#include <ostream>

#include "events/gen_event.h"
#include "gedcom/individual.h"
#include "html/export_context.h"
#include "html/html_stream.h"
#include "pages/path_separator.h"
#include "settings/export_settings.h"

namespace tavorin {

namespace {

constexpr std::string_view kTextIndexName = "index.txt";

// 24 characters cover any int64 with its sign (at most 20), so to_chars cannot run out of room.
void AppendDecimal(std::int64_t value, std::string& text) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// The date and place fields of a birth or death; the place in double quotes when it is there.
void AppendEventFields(const GenEvent* event, std::string_view separator, std::string& line) {
    // A missing event, or one without date or place, still writes the one separator between its
    // two fields, so both come out empty and the field count holds.
    if (event == nullptr || !event->HasDateOrPlace()) {
        line += separator;
        return;
    }
    // The date is written as held, then the place in quotes; an event with a date but no place
    // leaves the place field empty, with no quotes.
    line += event->GetDate();
    line += separator;
    if (!event->GetPlace().empty()) {
        line += '"';
        line += event->GetPlace();
        line += '"';
    }
}

std::string TextIndexPath(const ExportContext& context) {
    std::string path = context.outputFolder;
    path += kTextIndexName;
    return path;
}

}  // namespace

void WriteTextIndexHeader(std::ostream& stream, std::string_view separator, bool includeGedcomId) {
    std::string line;
    // These two columns come first, in the same order AppendTextIndexRow writes them.
    if (includeGedcomId) {
        line += "Original Gedcom File";
        line += separator;
        line += "GedCom ID";
        line += separator;
    }
    // Each of these fields is followed by the separator, and Death Place ends the line instead: 7
    // fields give 6 separators, or 9 fields and 8 separators with the id columns.
    for (const std::string_view field :
         {"URL", "Surname", "Given Name", "Birth Date", "Birth Place", "Death Date"}) {
        line += field;
        line += separator;
    }
    line += "Death Place\n";
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    stream.flush();
}

void AppendTextIndexRow(const ExportSettings& settings, const Individual& individual,
                        std::string_view pageName, std::int64_t record, bool hideDetails,
                        std::string& line) {
    const std::string_view separator = settings.textIndex.fieldSeparator;
    if (settings.textIndex.includesGedcomId) {
        line += individual.sourceFile();
        line += separator;
        line += individual.gedcomId();
        line += separator;
    }
    // Only the page name is slash-converted; the id fields before it stay as held.
    const std::size_t address = line.size();
    line += pageName;
    SeparatorsToSlashes(line, address);
    // The fragment #I<record> matches the person anchor on the people page.
    line += "#I";
    AppendDecimal(record, line);
    line += separator;
    line += individual.surname();
    line += separator;
    line += individual.givenNames();
    line += separator;
    // hideDetails passes null, so both fields come out empty, exactly as for a person with no
    // birth.
    AppendEventFields(hideDetails ? nullptr : individual.events().FindBirth(settings.events),
                      separator, line);
    line += separator;
    AppendEventFields(hideDetails ? nullptr : individual.events().FindDeath(settings.events),
                      separator, line);
    line += '\n';
}

void WriteTextIndexRow(std::ostream& stream, const ExportSettings& settings,
                       const Individual& individual, std::string_view pageName, std::int64_t record,
                       bool hideDetails, std::string& line) {
    // A text index that could not be opened leaves its stream failed: its rows are dropped.
    if (!settings.textIndex.required || !stream.good() ||
        (individual.surname().empty() && individual.givenNames().empty())) {
        return;
    }
    // line is cleared here because AppendTextIndexRow only appends.
    line.clear();
    AppendTextIndexRow(settings, individual, pageName, record, hideDetails, line);
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Each line reaches the file at once, so other programs may read it while the export runs.
    stream.flush();
}

void OpenTextIndex(ExportContext& context) {
    if (!context.settings.textIndex.required) {
        return;
    }
    const std::string path = TextIndexPath(context);
    // Written under a temporary name and put in place when complete, as every file of the site.
    context.textIndexStream.open(context.siteFiles.BeginTemporary(path),
                                 std::ios::out | std::ios::trunc);
    if (!context.textIndexStream.is_open()) {
        context.siteFiles.DropTemporary(path);
        context.warnings.push_back("Text index not written: can not open file for writing: " +
                                   path);
        return;
    }
    WriteTextIndexHeader(context.textIndexStream, context.settings.textIndex.fieldSeparator,
                         context.settings.textIndex.includesGedcomId);
}

void CloseTextIndex(ExportContext& context) {
    std::ofstream& stream = context.textIndexStream;
    if (!stream.is_open()) {
        return;
    }
    stream.close();
    const std::string path = TextIndexPath(context);
    // fail() is true when closing failed or when an earlier write left the stream bad, so one lost
    // row drops the whole file.
    if (stream.fail()) {
        context.siteFiles.DropTemporary(path);
        context.warnings.push_back("Text index not written: can not write file: " + path);
        return;
    }
    // CommitTemporary throws HtmlStreamFailure when it cannot put the file in place; the export
    // carries on with only a warning.
    try {
        context.siteFiles.CommitTemporary(path);
    } catch (const HtmlStreamFailure&) {
        // Something of another kind (a folder) is in the way of the file.
        context.warnings.push_back("Text index not written: can not open file for writing: " +
                                   path);
    }
}

}  // namespace tavorin
