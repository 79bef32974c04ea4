#pragma once

#include <cstdint>
#include <string_view>

#include "settings/event_selection.h"

namespace tavorin {

// Every concrete kind of event, one per event class (BirthEvent, MarbEvent, ...): individual
// kinds first, then family kinds, each group ordered by typical age.
enum class EventKind : std::uint8_t {
    Birth,             // BirthEvent
    Christening,       // ChristeningEvent
    Baptism,           // BaptismEvent
    LDSBaptism,        // LDSBaptismEvent
    Bles,              // BlesEvent
    Adop,              // AdopEvent
    BarMitzvah,        // BarMitzvahEvent
    BasMitzvah,        // BasMitzvahEvent
    Conf,              // ConfEvent
    Fcom,              // FcomEvent
    Graduation,        // GraduationEvent
    Residence,         // ResidenceEvent
    Address,           // AddressEvent
    Occu,              // OccuEvent
    AdultChristening,  // AdultChristeningEvent
    Name,              // NameEvent
    Ordn,              // OrdnEvent
    Reti,              // RetiEvent
    Emig,              // EmigEvent
    Misc,              // MiscEvent
    Immi,              // ImmiEvent
    Natu,              // NatuEvent
    IndCensus,         // IndCensusEvent
    Endowment,         // EndowmentEvent
    SealingToChild,    // SealingToChildEvent
    Will,              // WillEvent
    Died,              // DiedEvent
    Burial,            // BurialEvent
    Cremation,         // CremationEvent
    Prob,              // ProbEvent
    Enga,              // EngaEvent
    Marb,              // MarbEvent
    Marc,              // MarcEvent
    Marl,              // MarlEvent
    Mars,              // MarsEvent
    Marriage,          // MarriageEvent
    Annulment,         // AnnulmentEvent
    MiscFam,           // MiscFamEvent
    Divf,              // DivfEvent
    Divorce,           // DivorceEvent
    MarrCensus,        // MarrCensusEvent
    SealingToSpouse,   // SealingToSpouseEvent
};

inline constexpr int kEventKindCount = 42;

// The record an event kind belongs to.
enum class EventRecord : std::uint8_t { Individual, Family };

// What a kind fixes: its texts, the age at which it typically happens, and its include flag.
struct EventKindInfo {
    // Heading of the event on a person's entry; empty for the miscellaneous kinds, which are
    // labelled by their type text instead.
    std::string_view label;
    // Marks the birth and death columns of the index of people; empty like `label`.
    std::string_view abbreviation;
    // Age in years at which a person typically has such an event; orders undated events and
    // estimates birth years.
    int typicalAge;
    EventRecord record;
    // The kind's include flag in the event selection.
    EventFlag flag;
};

// The fixed description of `kind`.
const EventKindInfo& GetEventKindInfo(EventKind kind);

// BirthEvent and the kinds derived from it (christening, baptism).
constexpr bool IsBirthKind(EventKind kind) {
    return kind == EventKind::Birth || kind == EventKind::Christening || kind == EventKind::Baptism;
}

// The kinds derived from DeathEvent (death, burial, cremation).
constexpr bool IsDeathKind(EventKind kind) {
    return kind == EventKind::Died || kind == EventKind::Burial || kind == EventKind::Cremation;
}

}  // namespace tavorin
