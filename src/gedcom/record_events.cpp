/*
 * Maps the tag code of an event line to a new, unparsed event object of the matching kind, with
 * one switch for person records and one for family records. Both switches use two helpers: Make
 * builds a kind with no arguments, and MakeMisc builds one from the line value and then sets its
 * type. OCCU, ADDR, EVEN and FACT keep the line value, and every other kind drops it. EVEN, FACT
 * and CENS appear in both switches but give different kinds, so the caller must choose the
 * function by record type.
 */
#include "gedcom/record_events.h"

#include "events/event_kinds.h"

namespace tavorin {

namespace {

// Builds the kind with no arguments; any line value is not passed on.
template <typename Kind>
std::unique_ptr<GenEvent> Make() {
    return std::make_unique<Kind>();
}

// An EVEN or FACT event: the line value is its text, the tag gives its preset type.
template <typename Kind>
std::unique_ptr<GenEvent> MakeMisc(std::string_view value, std::string_view type) {
    auto event = std::make_unique<Kind>(value);
    // The type is set after construction, so the same kind can carry "Event" or "Fact" while its
    // text is the line value.
    event->SetType(type);
    return event;
}

}  // namespace

// For example, kOccu with "Farmer" gives an OccuEvent holding "Farmer", while kBirt with "Y" gives
// a plain BirthEvent and the "Y" is lost.
std::unique_ptr<GenEvent> MakeIndividualEvent(TagCode tag, std::string_view value) {
    switch (tag) {
        case TagCode::kBirt:
            return Make<BirthEvent>();
        case TagCode::kDeat:
            return Make<DiedEvent>();
        case TagCode::kOccu:
            return std::make_unique<OccuEvent>(value);
        case TagCode::kBapm:
            return Make<BaptismEvent>();
        case TagCode::kChr:
            return Make<ChristeningEvent>();
        case TagCode::kBuri:
            return Make<BurialEvent>();
        case TagCode::kResi:
            return Make<ResidenceEvent>();
        case TagCode::kAddr:
            return std::make_unique<AddressEvent>(value);
        case TagCode::kEven:
            return MakeMisc<MiscEvent>(value, "Event");
        case TagCode::kFact:
            return MakeMisc<MiscEvent>(value, "Fact");
        case TagCode::kBapl:
            return Make<LDSBaptismEvent>();
        case TagCode::kNatu:
            return Make<NatuEvent>();
        case TagCode::kReti:
            return Make<RetiEvent>();
        case TagCode::kWill:
            return Make<WillEvent>();
        case TagCode::kSlgc:
            return Make<SealingToChildEvent>();
        case TagCode::kBarm:
            return Make<BarMitzvahEvent>();
        case TagCode::kBasm:
            return Make<BasMitzvahEvent>();
        case TagCode::kChra:
            return Make<AdultChristeningEvent>();
        case TagCode::kGrad:
            return Make<GraduationEvent>();
        case TagCode::kAdop:
            return Make<AdopEvent>();
        case TagCode::kBles:
            return Make<BlesEvent>();
        case TagCode::kConf:
            return Make<ConfEvent>();
        case TagCode::kCrem:
            return Make<CremationEvent>();
        case TagCode::kEmig:
            return Make<EmigEvent>();
        case TagCode::kFcom:
            return Make<FcomEvent>();
        case TagCode::kImmi:
            return Make<ImmiEvent>();
        case TagCode::kOrdn:
            return Make<OrdnEvent>();
        case TagCode::kProb:
            return Make<ProbEvent>();
        case TagCode::kEndl:
            return Make<EndowmentEvent>();
        case TagCode::kCens:
            return Make<IndCensusEvent>();
        // Tags such as kMarr or kFams give null here, and the caller must check for null before
        // using the result.
        default:
            return nullptr;
    }
}

std::unique_ptr<GenEvent> MakeFamilyEvent(TagCode tag, std::string_view value) {
    switch (tag) {
        case TagCode::kMarr:
            return Make<MarriageEvent>();
        case TagCode::kDiv:
            return Make<DivorceEvent>();
        case TagCode::kAnul:
            return Make<AnnulmentEvent>();
        case TagCode::kDivf:
            return Make<DivfEvent>();
        case TagCode::kEven:
            return MakeMisc<MiscFamEvent>(value, "Event");
        case TagCode::kFact:
            return MakeMisc<MiscFamEvent>(value, "Fact");
        // CENS in a family record gives MarrCensusEvent, not the IndCensusEvent that the person
        // switch makes.
        case TagCode::kCens:
            return Make<MarrCensusEvent>();
        case TagCode::kEnga:
            return Make<EngaEvent>();
        case TagCode::kMarb:
            return Make<MarbEvent>();
        case TagCode::kMarc:
            return Make<MarcEvent>();
        case TagCode::kMarl:
            return Make<MarlEvent>();
        case TagCode::kMars:
            return Make<MarsEvent>();
        case TagCode::kSlgs:
            return Make<SealingToSpouseEvent>();
        // Person-only tags such as kBirt give null here.
        default:
            return nullptr;
    }
}

}  // namespace tavorin
