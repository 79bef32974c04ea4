/*
 * Keeps the text-index settings in one function-local GendexOptions instance and offers free
 * getters and setters over its three fields. CurrentTextIndexForm copies them into a TextIndexForm
 * and turns the int flags into bools.
 */
#include "settings/gendex_options.h"

namespace tavorin {

GendexOptions& GendexOptions::Instance() {
    static GendexOptions instance;
    return instance;
}

TextIndexForm CurrentTextIndexForm() {
    const GendexOptions& options = GendexOptions::Instance();
    // Any non-zero int counts as true, so both 2 and -1 mean the file is required.
    return TextIndexForm{options.IndexRequired != 0, options.IndexFieldSeparator,
                         options.IndexIncludesGedcomId != 0};
}

int GetIndexRequired() {
    return GendexOptions::Instance().IndexRequired;
}
void SetIndexRequired(int required) {
    GendexOptions::Instance().IndexRequired = required;
}

int GetIndexIncludesGedcomId() {
    return GendexOptions::Instance().IndexIncludesGedcomId;
}
void SetIndexIncludesGedcomId(int include) {
    GendexOptions::Instance().IndexIncludesGedcomId = include;
}

const std::string& GetIndexFieldSeparator() {
    return GendexOptions::Instance().IndexFieldSeparator;
}
void SetIndexFieldSeparator(std::string_view separator) {
    // assign copies the view's bytes, so the caller's buffer may go away afterwards.
    GendexOptions::Instance().IndexFieldSeparator.assign(separator);
}

}  // namespace tavorin
