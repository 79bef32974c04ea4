#pragma once

// The settings of the plain-text index file: whether it is written, the separator between its
// fields, and whether each line (and each individual's entry) names the GEDCOM file and record
// it came from. One program-wide instance, created on first use by any accessor; the settings
// loader sets all three at start-up. Used from the user-interface thread only.

#include <string>
#include <string_view>

namespace tavorin {

class GendexOptions {
  public:
    virtual ~GendexOptions() = default;

    // The one instance, created on first use.
    static GendexOptions& Instance();

    int IndexRequired = 1;                     // write the text index file (used as bool)
    std::string IndexFieldSeparator = "\xA7";  // written between fields; any length
    int IndexIncludesGedcomId = 0;             // add source file and GEDCOM id (used as bool)
};

// The text-index values of one export, copied together (ExportSettings).
struct TextIndexForm {
    bool required = true;                 // the file is written
    std::string fieldSeparator = "\xA7";  // between fields; any length
    bool includesGedcomId = false;        // each line starts with source file and GEDCOM id
};

// The program-wide values as they are now.
TextIndexForm CurrentTextIndexForm();

int GetIndexRequired();
void SetIndexRequired(int required);

int GetIndexIncludesGedcomId();
void SetIndexIncludesGedcomId(int include);

// The separator is copied; the returned reference stays valid until the next set.
const std::string& GetIndexFieldSeparator();
void SetIndexFieldSeparator(std::string_view separator);

}  // namespace tavorin
