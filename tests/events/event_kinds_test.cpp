/*
 * Checks each event kind against one table row per EventKind, kept in enum order: a factory for
 * the event, its expected label, abbreviation, include flag and typical age. Tests build each
 * event from its row and compare what the object reports. Include flags are switched under an
 * EventFlagsGuard, which restores the selection afterwards. IsBirthKind and IsDeathKind are
 * matched against the class tree through dynamic_cast. Smaller tests fix the object size, how
 * miscellaneous kinds take their label from SetType, and the separate census flags.
 */
#include "events/event_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "event_flags_guard.h"
#include "settings/event_selection.h"

namespace tavorin {
namespace {

struct KindCase {
    // A std::function lets rows mix template factories with lambdas that set a type after
    // construction.
    std::function<std::unique_ptr<GenEvent>()> make;
    EventKind kind;
    std::string_view label;
    std::string_view abbreviation;
    EventFlag flag;
    int typicalAge;
};

template <typename Event>
std::function<std::unique_ptr<GenEvent>()> Make() {
    return [] { return std::make_unique<Event>(); };
}

// For kinds whose constructor takes the event's text; here that is AddressEvent, OccuEvent and
// NameEvent.
template <typename Event>
std::function<std::unique_ptr<GenEvent>()> MakeWithText() {
    return [] { return std::make_unique<Event>("text"); };
}

// A misc kind has no fixed label, so its type is set to the label and abbreviation the row
// expects: "Event" here and "Fact" for the family form below.
std::unique_ptr<GenEvent> MakeMisc(std::string_view type) {
    auto event = std::make_unique<MiscEvent>("text");
    event->SetType(type);
    return event;
}

std::unique_ptr<GenEvent> MakeMiscFam(std::string_view type) {
    auto event = std::make_unique<MiscFamEvent>("text");
    event->SetType(type);
    return event;
}

// Rows must stay in EventKind order, which the first test checks index by index. Typical ages are
// not sorted; the family kinds start again at 23.
const KindCase kKinds[] = {
    {Make<BirthEvent>(), EventKind::Birth, "Birth", "B.", EventFlag::Birt, 0},
    {Make<ChristeningEvent>(), EventKind::Christening, "Christening", "Chr.", EventFlag::Chr, 1},
    {Make<BaptismEvent>(), EventKind::Baptism, "Baptism", "Bap.", EventFlag::Bapm, 1},
    {Make<LDSBaptismEvent>(), EventKind::LDSBaptism, "LDS Baptism", "LDS Bap.", EventFlag::Bapl, 2},
    {Make<BlesEvent>(), EventKind::Bles, "Blessing", "Bles.", EventFlag::Bles, 2},
    {Make<AdopEvent>(), EventKind::Adop, "Adoption", "Adop.", EventFlag::Adop, 4},
    {Make<BarMitzvahEvent>(), EventKind::BarMitzvah, "Bar Mitzvah", "Bar Mit.", EventFlag::Barm,
     12},
    {Make<BasMitzvahEvent>(), EventKind::BasMitzvah, "Bas Mitzvah", "Bas Mit.", EventFlag::Basm,
     12},
    {Make<ConfEvent>(), EventKind::Conf, "Confirmation", "Conf.", EventFlag::Conf, 12},
    {Make<FcomEvent>(), EventKind::Fcom, "First Commumion", "1st com.", EventFlag::Fcom, 13},
    {Make<GraduationEvent>(), EventKind::Graduation, "Graduation", "Grad.", EventFlag::Grad, 18},
    {Make<ResidenceEvent>(), EventKind::Residence, "Residence", "Res.", EventFlag::Resi, 19},
    {MakeWithText<AddressEvent>(), EventKind::Address, "Address", "Add.", EventFlag::Addr, 19},
    {MakeWithText<OccuEvent>(), EventKind::Occu, "Occupation", "Occ.", EventFlag::Occu, 20},
    {Make<AdultChristeningEvent>(), EventKind::AdultChristening, "Adult Christening", "Adult Chr.",
     EventFlag::Chra, 20},
    {MakeWithText<NameEvent>(), EventKind::Name, "Also known as", "AKA", EventFlag::Name, 20},
    {Make<OrdnEvent>(), EventKind::Ordn, "Ordination", "Ordn.", EventFlag::Ordn, 22},
    {Make<RetiEvent>(), EventKind::Reti, "Retirement", "Ret.", EventFlag::Reti, 22},
    {Make<EmigEvent>(), EventKind::Emig, "Emigration", "Emig.", EventFlag::Emig, 25},
    {[] { return MakeMisc("Event"); }, EventKind::Misc, "Event", "Event", EventFlag::Even, 25},
    {Make<ImmiEvent>(), EventKind::Immi, "Immigration", "Immi.", EventFlag::Immi, 26},
    {Make<NatuEvent>(), EventKind::Natu, "Naturalization", "Natu.", EventFlag::Natu, 30},
    {Make<IndCensusEvent>(), EventKind::IndCensus, "Census", "Cen.", EventFlag::Cens, 30},
    {Make<EndowmentEvent>(), EventKind::Endowment, "Endowment", "Endow.", EventFlag::Endl, 30},
    {Make<SealingToChildEvent>(), EventKind::SealingToChild, "Sealing To Child", "Seal. Ch.",
     EventFlag::Slgc, 30},
    {Make<WillEvent>(), EventKind::Will, "Will", "Will", EventFlag::Will, 68},
    {Make<DiedEvent>(), EventKind::Died, "Death", "D.", EventFlag::Deat, 70},
    {Make<BurialEvent>(), EventKind::Burial, "Burial", "Bur.", EventFlag::Buri, 71},
    {Make<CremationEvent>(), EventKind::Cremation, "Cremation", "Crem.", EventFlag::Crem, 71},
    {Make<ProbEvent>(), EventKind::Prob, "Probate", "Prob.", EventFlag::Prob, 72},
    {Make<EngaEvent>(), EventKind::Enga, "Engagement", "Enga.", EventFlag::Enga, 23},
    {Make<MarbEvent>(), EventKind::Marb, "Marriage Bann", "Bann", EventFlag::Marb, 24},
    {Make<MarcEvent>(), EventKind::Marc, "Marriage Contract", "Mar. Con.", EventFlag::Marc, 24},
    {Make<MarlEvent>(), EventKind::Marl, "Marriage License", "Mar. Lic.", EventFlag::Marl, 24},
    {Make<MarsEvent>(), EventKind::Mars, "Marriage Settlement", "Mar. Sett.", EventFlag::Mars, 24},
    {Make<MarriageEvent>(), EventKind::Marriage, "Marriage", "Mar.", EventFlag::Marr, 25},
    {Make<AnnulmentEvent>(), EventKind::Annulment, "Annulment", "Annul.", EventFlag::Anul, 25},
    {[] { return MakeMiscFam("Fact"); }, EventKind::MiscFam, "Fact", "Fact", EventFlag::EvenFam,
     25},
    {Make<DivfEvent>(), EventKind::Divf, "Divorce Filed", "Div. Filed", EventFlag::Divf, 29},
    {Make<DivorceEvent>(), EventKind::Divorce, "Divorce", "Div.", EventFlag::Div, 30},
    {Make<MarrCensusEvent>(), EventKind::MarrCensus, "Census", "Cen.", EventFlag::MarrCens, 30},
    {Make<SealingToSpouseEvent>(), EventKind::SealingToSpouse, "Sealing To Spouse", "Seal. Sp.",
     EventFlag::Slgs, 30},
};

TEST(EventKinds, TableCoversEveryKindOnce) {
    // The table size must equal kEventKindCount, so adding a kind without a row fails here before
    // the per-row loop runs.
    ASSERT_EQ(std::size(kKinds), static_cast<std::size_t>(kEventKindCount));
    for (int i = 0; i < kEventKindCount; ++i) {
        EXPECT_EQ(kKinds[i].kind, static_cast<EventKind>(i)) << "row " << i;
    }
}

TEST(EventKinds, LabelsShortLabelsAndTypicalAgesAreAsTabled) {
    for (const KindCase& row : kKinds) {
        // Each row gets a fresh event, so nothing carries over between rows.
        std::unique_ptr<GenEvent> event = row.make();
        SCOPED_TRACE(row.label);
        EXPECT_EQ(event->GetKind(), row.kind);
        EXPECT_EQ(event->GetLabel(), row.label);
        EXPECT_EQ(event->GetAbbreviation(), row.abbreviation);
        EXPECT_EQ(event->GetTypicalAge(), row.typicalAge);
    }
}

TEST(EventKinds, EachKindFollowsOnlyItsOwnFlag) {
    EventFlagsGuard guard;
    for (const KindCase& row : kKinds) {
        std::unique_ptr<GenEvent> event = row.make();
        SCOPED_TRACE(row.label);
        SetEventSelection(EventSelectionValues{});
        for (int f = 0; f < kEventFlagCount; ++f) {
            // Every flag except the row's own is switched on, so an event that depended on any
            // other flag would show as included.
            SetEventEnabled(f, f != static_cast<int>(row.flag));
        }
        EXPECT_FALSE(event->IsIncluded());
        // From the reset selection only the row's own flag is switched on, and the event must then
        // be included.
        SetEventSelection(EventSelectionValues{});
        SetEventEnabled(row.flag, true);
        EXPECT_TRUE(event->IsIncluded());
    }
}

TEST(EventKinds, BirthAndDeathFamiliesFollowTheClassTree) {
    ChristeningEvent christening;
    BaptismEvent baptism;
    BurialEvent burial;
    // Spot checks that christening and baptism derive from BirthEvent and burial from DeathEvent.
    // The loop then checks both predicates against the casts for every kind.
    EXPECT_NE(dynamic_cast<BirthEvent*>(&christening), nullptr);
    EXPECT_NE(dynamic_cast<BirthEvent*>(&baptism), nullptr);
    EXPECT_NE(dynamic_cast<DeathEvent*>(&burial), nullptr);
    for (const KindCase& row : kKinds) {
        std::unique_ptr<GenEvent> event = row.make();
        SCOPED_TRACE(row.label);
        EXPECT_EQ(IsBirthKind(row.kind), dynamic_cast<BirthEvent*>(event.get()) != nullptr);
        EXPECT_EQ(IsDeathKind(row.kind), dynamic_cast<DeathEvent*>(event.get()) != nullptr);
    }
}

TEST(EventKinds, EveryKindIsThreeWordsWide) {
    // A million people with a handful of events each: the kinds add no fields of their own.
    EXPECT_EQ(sizeof(GenEvent), 3 * sizeof(void*));
    // One person kind and one family kind are held to the base size.
    EXPECT_EQ(sizeof(DiedEvent), sizeof(GenEvent));
    EXPECT_EQ(sizeof(MiscFamEvent), sizeof(GenEvent));
}

TEST(EventKinds, MiscellaneousKindsAreLabelledByTheirType) {
    // The constructor argument is the event text, not its type, so the label stays empty until
    // SetType is called.
    MiscEvent event("Knighted");
    EXPECT_EQ(event.GetLabel(), "");
    event.SetType("Event");
    EXPECT_EQ(event.GetLabel(), "Event");
    event.SetType("Honour");
    EXPECT_EQ(event.GetLabel(), "Honour");
    // A misc kind's abbreviation is its type as well.
    EXPECT_EQ(event.GetAbbreviation(), "Honour");
    EXPECT_EQ(event.GetText(), "Knighted");
}

TEST(EventKinds, CensusOfPersonAndCoupleUseDifferentFlags) {
    EventFlagsGuard guard;
    IndCensusEvent person;
    MarrCensusEvent couple;
    // Switching off the person census flag leaves the couple census included, and the reverse
    // holds below.
    SetCensEnabled(false);
    EXPECT_FALSE(person.IsIncluded());
    EXPECT_TRUE(couple.IsIncluded());
    SetCensEnabled(true);
    SetMarrCensEnabled(false);
    EXPECT_TRUE(person.IsIncluded());
    EXPECT_FALSE(couple.IsIncluded());
}

}  // namespace
}  // namespace tavorin
