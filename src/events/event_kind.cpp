/*
 * Describes every event kind in one constant table and hands out a kind's row by its enum value.
 * Each row holds the label, short label, typical age, owning record and include flag. The two rows
 * with empty texts belong to the miscellaneous kinds, whose classes take both labels from their
 * type instead. "Census" appears twice, once per record, and only its flag tells the two apart.
 * Within each record group the typical ages never decrease, e.g. Engagement 23, the marriage
 * papers 24, Marriage 25.
 */
#include "events/event_kind.h"

#include <array>

#include "settings/event_selection.h"

namespace tavorin {

namespace {

// Short names that keep each table row on one line.
constexpr EventRecord kInd = EventRecord::Individual;
constexpr EventRecord kFam = EventRecord::Family;

// In EventKind order. The texts are the program's own and are kept letter for letter,
// "First Commumion" included.
constexpr std::array<EventKindInfo, kEventKindCount> kKinds = {{
    {"Birth", "B.", 0, kInd, EventFlag::Birt},
    {"Christening", "Chr.", 1, kInd, EventFlag::Chr},
    {"Baptism", "Bap.", 1, kInd, EventFlag::Bapm},
    {"LDS Baptism", "LDS Bap.", 2, kInd, EventFlag::Bapl},
    {"Blessing", "Bles.", 2, kInd, EventFlag::Bles},
    {"Adoption", "Adop.", 4, kInd, EventFlag::Adop},
    {"Bar Mitzvah", "Bar Mit.", 12, kInd, EventFlag::Barm},
    {"Bas Mitzvah", "Bas Mit.", 12, kInd, EventFlag::Basm},
    {"Confirmation", "Conf.", 12, kInd, EventFlag::Conf},
    {"First Commumion", "1st com.", 13, kInd, EventFlag::Fcom},
    {"Graduation", "Grad.", 18, kInd, EventFlag::Grad},
    {"Residence", "Res.", 19, kInd, EventFlag::Resi},
    {"Address", "Add.", 19, kInd, EventFlag::Addr},
    {"Occupation", "Occ.", 20, kInd, EventFlag::Occu},
    {"Adult Christening", "Adult Chr.", 20, kInd, EventFlag::Chra},
    {"Also known as", "AKA", 20, kInd, EventFlag::Name},
    {"Ordination", "Ordn.", 22, kInd, EventFlag::Ordn},
    {"Retirement", "Ret.", 22, kInd, EventFlag::Reti},
    {"Emigration", "Emig.", 25, kInd, EventFlag::Emig},
    {"", "", 25, kInd, EventFlag::Even},
    {"Immigration", "Immi.", 26, kInd, EventFlag::Immi},
    {"Naturalization", "Natu.", 30, kInd, EventFlag::Natu},
    {"Census", "Cen.", 30, kInd, EventFlag::Cens},
    {"Endowment", "Endow.", 30, kInd, EventFlag::Endl},
    {"Sealing To Child", "Seal. Ch.", 30, kInd, EventFlag::Slgc},
    {"Will", "Will", 68, kInd, EventFlag::Will},
    {"Death", "D.", 70, kInd, EventFlag::Deat},
    {"Burial", "Bur.", 71, kInd, EventFlag::Buri},
    {"Cremation", "Crem.", 71, kInd, EventFlag::Crem},
    {"Probate", "Prob.", 72, kInd, EventFlag::Prob},
    {"Engagement", "Enga.", 23, kFam, EventFlag::Enga},
    {"Marriage Bann", "Bann", 24, kFam, EventFlag::Marb},
    {"Marriage Contract", "Mar. Con.", 24, kFam, EventFlag::Marc},
    {"Marriage License", "Mar. Lic.", 24, kFam, EventFlag::Marl},
    {"Marriage Settlement", "Mar. Sett.", 24, kFam, EventFlag::Mars},
    {"Marriage", "Mar.", 25, kFam, EventFlag::Marr},
    {"Annulment", "Annul.", 25, kFam, EventFlag::Anul},
    {"", "", 25, kFam, EventFlag::EvenFam},
    {"Divorce Filed", "Div. Filed", 29, kFam, EventFlag::Divf},
    {"Divorce", "Div.", 30, kFam, EventFlag::Div},
    {"Census", "Cen.", 30, kFam, EventFlag::MarrCens},
    {"Sealing To Spouse", "Seal. Sp.", 30, kFam, EventFlag::Slgs},
}};

}  // namespace

// Indexes without a check: a kind's underlying value is its row number, so a kind added to
// EventKind needs a row at the same position. The array is sized by kEventKindCount, and a shorter
// initializer list still compiles, leaving its last rows with empty texts and zero ages.
const EventKindInfo& GetEventKindInfo(EventKind kind) {
    return kKinds[static_cast<int>(kind)];
}

}  // namespace tavorin
