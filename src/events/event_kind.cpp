#include "events/event_kind.h"

#include <array>

#include "settings/event_selection.h"

namespace tavorin {

namespace {

constexpr EventRecord kInd = EventRecord::Individual;
constexpr EventRecord kFam = EventRecord::Family;

// In EventKind order. The texts are the program's own and are kept letter for letter,
// "First Commumion" included.
constexpr std::array<EventKindInfo, kEventKindCount> kKinds = {{
    {"Birth", "B.", 0, kInd, &IsBirtEnabled},
    {"Christening", "Chr.", 1, kInd, &IsChrEnabled},
    {"Baptism", "Bap.", 1, kInd, &IsBapmEnabled},
    {"LDS Baptism", "LDS Bap.", 2, kInd, &IsBaplEnabled},
    {"Blessing", "Bles.", 2, kInd, &IsBlesEnabled},
    {"Adoption", "Adop.", 4, kInd, &IsAdopEnabled},
    {"Bar Mitzvah", "Bar Mit.", 12, kInd, &IsBarmEnabled},
    {"Bas Mitzvah", "Bas Mit.", 12, kInd, &IsBasmEnabled},
    {"Confirmation", "Conf.", 12, kInd, &IsConfEnabled},
    {"First Commumion", "1st com.", 13, kInd, &IsFcomEnabled},
    {"Graduation", "Grad.", 18, kInd, &IsGradEnabled},
    {"Residence", "Res.", 19, kInd, &IsResiEnabled},
    {"Address", "Add.", 19, kInd, &IsAddrEnabled},
    {"Occupation", "Occ.", 20, kInd, &IsOccuEnabled},
    {"Adult Christening", "Adult Chr.", 20, kInd, &IsChraEnabled},
    {"Also known as", "AKA", 20, kInd, &IsNameEnabled},
    {"Ordination", "Ordn.", 22, kInd, &IsOrdnEnabled},
    {"Retirement", "Ret.", 22, kInd, &IsRetiEnabled},
    {"Emigration", "Emig.", 25, kInd, &IsEmigEnabled},
    {"", "", 25, kInd, &IsEvenEnabled},
    {"Immigration", "Immi.", 26, kInd, &IsImmiEnabled},
    {"Naturalization", "Natu.", 30, kInd, &IsNatuEnabled},
    {"Census", "Cen.", 30, kInd, &IsCensEnabled},
    {"Endowment", "Endow.", 30, kInd, &IsEndlEnabled},
    {"Sealing To Child", "Seal. Ch.", 30, kInd, &IsSlgcEnabled},
    {"Will", "Will", 68, kInd, &IsWillEnabled},
    {"Death", "D.", 70, kInd, &IsDeatEnabled},
    {"Burial", "Bur.", 71, kInd, &IsBuriEnabled},
    {"Cremation", "Crem.", 71, kInd, &IsCremEnabled},
    {"Probate", "Prob.", 72, kInd, &IsProbEnabled},
    {"Engagement", "Enga.", 23, kFam, &IsEngaEnabled},
    {"Marriage Bann", "Bann", 24, kFam, &IsMarbEnabled},
    {"Marriage Contract", "Mar. Con.", 24, kFam, &IsMarcEnabled},
    {"Marriage License", "Mar. Lic.", 24, kFam, &IsMarlEnabled},
    {"Marriage Settlement", "Mar. Sett.", 24, kFam, &IsMarsEnabled},
    {"Marriage", "Mar.", 25, kFam, &IsMarrEnabled},
    {"Annulment", "Annul.", 25, kFam, &IsAnulEnabled},
    {"", "", 25, kFam, &IsEvenFamEnabled},
    {"Divorce Filed", "Div. Filed", 29, kFam, &IsDivfEnabled},
    {"Divorce", "Div.", 30, kFam, &IsDivEnabled},
    {"Census", "Cen.", 30, kFam, &IsMarrCensEnabled},
    {"Sealing To Spouse", "Seal. Sp.", 30, kFam, &IsSlgsEnabled},
}};

}  // namespace

const EventKindInfo& GetEventKindInfo(EventKind kind) {
    return kKinds[static_cast<int>(kind)];
}

}  // namespace tavorin
