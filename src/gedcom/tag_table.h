#pragma once

#include <string_view>

namespace tavorin {

// The code of a GEDCOM tag. Record readers switch on these codes instead of comparing tag
// texts. The numeric values are fixed (0 to 62, 5 unused) and may be stored or compared as
// integers; every tag outside the table has the code kUnknown (61). Codes added later come
// after kUnknown, so that the older codes keep their values.
enum class TagCode : int {
    kHead = 0,
    kChar = 1,
    kIndi = 2,
    kFam = 3,
    kName = 4,
    kBirt = 6,
    kDeat = 7,
    kOccu = 8,
    kBapm = 9,
    kChr = 10,
    kBuri = 11,
    kResi = 12,
    kAddr = 13,
    kEven = 14,
    kFact = 15,
    kType = 16,
    kFams = 17,
    kFamc = 18,
    kDate = 19,
    kPlac = 20,
    kWife = 21,
    kHusb = 22,
    kMarr = 23,
    kChil = 24,
    kBapl = 25,
    kBarm = 26,
    kBasm = 27,
    kChra = 28,
    kGrad = 29,
    kDiv = 30,
    kAnul = 31,
    kNote = 32,
    kCont = 33,
    kConc = 34,
    kCaus = 35,
    kTrlr = 36,
    kWitn = 37,  // _WITN
    kAdop = 38,
    kBles = 39,
    kConf = 40,
    kCrem = 41,
    kEmig = 42,
    kFcom = 43,
    kImmi = 44,
    kNatu = 45,
    kOrdn = 46,
    kReti = 47,
    kProb = 48,
    kWill = 49,
    kDivf = 50,
    kEnga = 51,
    kMarb = 52,
    kMarc = 53,
    kMarl = 54,
    kMars = 55,
    kEndl = 56,
    kSlgs = 57,
    kSlgc = 58,
    kPedi = 59,
    kCens = 60,
    kUnknown = 61,
    kResn = 62,  // RESN, the restriction notice of a record
};

// One row of the tag table: the tag and its long form.
struct TagNames {
    std::string_view tag;
    std::string_view longForm;
};

// The code of `text`: the row whose tag or long form equals it exactly (bytes, letter case
// included), kUnknown when none does. Builds no string.
TagCode LookUpTag(std::string_view text);

// The tag and long form of `code`; both empty for kUnknown and for the unused code 5.
TagNames NamesOfTag(TagCode code);

}  // namespace tavorin
