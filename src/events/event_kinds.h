#pragma once

#include <string>
#include <string_view>

#include "events/gen_event.h"

namespace tavorin {

// The event kinds. Each concrete class names one EventKind; GenEvent takes its label, short
// label, include flag and typical age from that kind's row of GetEventKindInfo. The classes
// that add data, or read or render differently, override the operations concerned.

// Binds a class to its kind; `Base` is GenEvent or the abstract kind the class belongs to.
template <EventKind Kind, typename Base = GenEvent>
class EventOfKind : public Base {
  public:
    static constexpr EventKind kKind = Kind;
    EventKind GetKind() const override { return Kind; }

  protected:
    using Base::Base;
};

// Births: FindBirth counts this kind and the kinds derived from it.
class BirthEvent : public EventOfKind<EventKind::Birth> {};
class ChristeningEvent final : public EventOfKind<EventKind::Christening, BirthEvent> {};
class BaptismEvent final : public EventOfKind<EventKind::Baptism, BirthEvent> {};

// Deaths: FindDeath counts the kinds derived from this one.
class DeathEvent : public GenEvent {};

// DEAT: adds the cause of death, which the reader takes from a CAUS sub-line.
class DiedEvent final : public EventOfKind<EventKind::Died, DeathEvent> {
  public:
    // The value of the last CAUS sub-line; empty when none.
    std::string_view GetCause() const { return GetKindText(); }
    void SetCause(std::string_view cause) { SetKindText(cause); }

    void AppendRendered(std::string_view separator, bool withWitnesses,
                        std::string& text) const override;
};
class BurialEvent final : public EventOfKind<EventKind::Burial, DeathEvent> {};
class CremationEvent final : public EventOfKind<EventKind::Cremation, DeathEvent> {};

// Census entries of a person (flag Cens) or of a couple (flag MarrCens), both "Census".
class CensusEvent : public GenEvent {};
class IndCensusEvent final : public EventOfKind<EventKind::IndCensus, CensusEvent> {};
class MarrCensusEvent final : public EventOfKind<EventKind::MarrCensus, CensusEvent> {};

// An event whose line value is its text (OCCU, ADDR, and a further NAME of a person).
template <EventKind Kind>
class TextEvent : public EventOfKind<Kind> {
  public:
    std::string_view GetText() const { return this->GetKindText(); }

  protected:
    explicit TextEvent(std::string_view text) { this->SetKindText(text); }
};

// OCCU: the occupation is the line value.
class OccuEvent final : public TextEvent<EventKind::Occu> {
  public:
    explicit OccuEvent(std::string_view text) : TextEvent(text) {}
    void AppendRendered(std::string_view separator, bool withWitnesses,
                        std::string& text) const override;
};

// ADDR: the address is the line value with its continuation lines.
class AddressEvent final : public TextEvent<EventKind::Address> {
  public:
    explicit AddressEvent(std::string_view text) : TextEvent(text) {}
    void AppendRendered(std::string_view separator, bool withWitnesses,
                        std::string& text) const override;
};

// A further NAME of a person who already has one; the text is the composed full name.
class NameEvent final : public TextEvent<EventKind::Name> {
  public:
    explicit NameEvent(std::string_view text) : TextEvent(text) {}
    void AppendRendered(std::string_view separator, bool withWitnesses,
                        std::string& text) const override;
};

// EVEN or FACT of a person: `text` is the line value; `type` is preset by the creating reader
// ("Event" or "Fact") and replaced by a TYPE sub-line. The type text is also the label and
// the short label.
class MiscEvent : public EventOfKind<EventKind::Misc> {
  public:
    explicit MiscEvent(std::string_view text) { SetKindText(text); }

    std::string_view GetText() const { return GetKindText(); }
    std::string_view GetType() const { return GetKindType(); }
    void SetType(std::string_view type) { SetKindType(type); }

    std::string_view GetLabel() const override { return GetType(); }
    std::string_view GetAbbreviation() const override { return GetType(); }
    void AppendRendered(std::string_view separator, bool withWitnesses,
                        std::string& text) const override;
};

// EVEN or FACT of a family; like MiscEvent, with the family flag EvenFam.
class MiscFamEvent final : public MiscEvent {
  public:
    explicit MiscFamEvent(std::string_view text) : MiscEvent(text) {}
    EventKind GetKind() const override { return EventKind::MiscFam; }
};

// Individual kinds that only store date, place, note and witnesses.
class LDSBaptismEvent final : public EventOfKind<EventKind::LDSBaptism> {};
class BlesEvent final : public EventOfKind<EventKind::Bles> {};
class AdopEvent final : public EventOfKind<EventKind::Adop> {};
class BarMitzvahEvent final : public EventOfKind<EventKind::BarMitzvah> {};
class BasMitzvahEvent final : public EventOfKind<EventKind::BasMitzvah> {};
class ConfEvent final : public EventOfKind<EventKind::Conf> {};
class FcomEvent final : public EventOfKind<EventKind::Fcom> {};
class GraduationEvent final : public EventOfKind<EventKind::Graduation> {};
class ResidenceEvent final : public EventOfKind<EventKind::Residence> {};
class AdultChristeningEvent final : public EventOfKind<EventKind::AdultChristening> {};
class OrdnEvent final : public EventOfKind<EventKind::Ordn> {};
class RetiEvent final : public EventOfKind<EventKind::Reti> {};
class EmigEvent final : public EventOfKind<EventKind::Emig> {};
class ImmiEvent final : public EventOfKind<EventKind::Immi> {};
class NatuEvent final : public EventOfKind<EventKind::Natu> {};
class EndowmentEvent final : public EventOfKind<EventKind::Endowment> {};
class SealingToChildEvent final : public EventOfKind<EventKind::SealingToChild> {};
class WillEvent final : public EventOfKind<EventKind::Will> {};
class ProbEvent final : public EventOfKind<EventKind::Prob> {};

// Family kinds that only store date, place, note and witnesses.
class EngaEvent final : public EventOfKind<EventKind::Enga> {};
class MarbEvent final : public EventOfKind<EventKind::Marb> {};
class MarcEvent final : public EventOfKind<EventKind::Marc> {};
class MarlEvent final : public EventOfKind<EventKind::Marl> {};
class MarsEvent final : public EventOfKind<EventKind::Mars> {};
class MarriageEvent final : public EventOfKind<EventKind::Marriage> {};
class AnnulmentEvent final : public EventOfKind<EventKind::Annulment> {};
class DivfEvent final : public EventOfKind<EventKind::Divf> {};
class DivorceEvent final : public EventOfKind<EventKind::Divorce> {};
class SealingToSpouseEvent final : public EventOfKind<EventKind::SealingToSpouse> {};

}  // namespace tavorin
