/*
 * Translates PEDI values into pedigree codes, and codes into the labels shown on child lines.
 */
#include "gedcom/pedigree.h"

namespace tavorin {

int PedigreeFromValue(std::string_view value) {
    // The comparison is exact, so "Adopted" yields -1.
    if (value == "adopted") {
        return kPedigreeAdopted;
    }
    if (value == "foster") {
        return kPedigreeFoster;
    }
    if (value == "sealing") {
        return kPedigreeSealing;
    }
    return -1;
}

std::string_view PedigreeLabel(int pedigree) {
    switch (pedigree) {
        case kPedigreeAdopted:
            return " [Adopted]";
        case kPedigreeFoster:
            return " [Fostered]";
        case kPedigreeSealing:
            return " [Sealed]";
        // Birth, the -1 of PedigreeFromValue and any other code get no label.
        default:
            return {};
    }
}

}  // namespace tavorin
