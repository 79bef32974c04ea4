#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_kind.h"
#include "events/note_holder.h"
#include "events/packed_texts.h"

namespace tavorin {

// One happening in the life of an individual or a family: the base of every event kind
// (BirthEvent, MarriageEvent, ... in event_kinds.h). An event stores its DATE and PLAC values
// verbatim (no date parsing), its note and its witnesses, plus the texts some kinds add
// (cause, text, type). All text is kept exactly as the GEDCOM reader delivered it.
//
// Events exist by the million, so the texts share one heap block (none when all are empty)
// and an event object is three words: its vtable pointer, the texts and the note holder.
class GenEvent {
  public:
    GenEvent(const GenEvent&) = delete;
    GenEvent& operator=(const GenEvent&) = delete;

    virtual ~GenEvent();
    // Heading of the event on a person's entry ("Birth", "Marriage Bann", ...).
    virtual std::string_view GetLabel() const;
    // Short label for the birth and death columns of the index of people ("B.", "D.", ...).
    virtual std::string_view GetAbbreviation() const;
    // The HTML text that follows the label: date and place joined by `separator`, a
    // placeholder when both are missing, kind-specific additions and, when `withWitnesses` is
    // set, the witnesses table. Stored texts go through the markup sanitizer
    // (services/markup_sanitizer.h), so text without "<" is inserted as stored.
    std::string Render(std::string_view separator, bool withWitnesses) const;
    // The same text appended to `text`, for page writers that reuse one buffer.
    virtual void AppendRendered(std::string_view separator, bool withWitnesses,
                                std::string& text) const;
    // The current program-wide value of the kind's include flag (user-interface and import
    // thread).
    virtual bool IsIncluded() const;
    // The kind's include flag in `selection`: what an export, with its own copy of the flags,
    // asks on any thread.
    bool IsIncludedIn(const EventSelectionValues& selection) const;
    // Age in years at which a person typically has an event of this kind.
    virtual int GetTypicalAge() const;
    // The concrete kind of this event.
    virtual EventKind GetKind() const = 0;

    std::string_view GetDate() const { return texts_.Get(kDateSlot); }
    std::string_view GetPlace() const { return texts_.Get(kPlaceSlot); }
    bool HasDateOrPlace() const { return !GetDate().empty() || !GetPlace().empty(); }
    // Asks the processor for the event's texts without waiting (a hint for a coming GetDate).
    void PrefetchTexts() const { texts_.Prefetch(); }

    const NoteHolder& GetNote() const { return note_; }
    // True when the note holder is not empty.
    bool HasNote() const { return !note_.IsEmpty(); }

    // The witnesses, one per _WITN sub-line, in file order.
    std::size_t GetWitnessCount() const;
    std::string_view GetWitness(std::size_t index) const;

    // Takes the year from the date: the first four digits of the first run of four or more
    // ASCII digits ("ABT 1850" -> 1850, "123456" -> 1234). Returns whether a year was found;
    // `year` is left unchanged when not.
    bool GetYear(int& year) const;

    // The witnesses table, or an empty string when there are no witnesses.
    std::string RenderWitnesses() const;

    // Writes Render(separator, withWitnesses) to `stream` (a page's oHtmlStrm), nothing before
    // or after it. Stream failures propagate as the stream raises them.
    void WriteTo(std::ostream& stream, std::string_view separator, bool withWitnesses) const;

    // For the GEDCOM reader that fills the event (ParseEvent in src/gedcom): the note holder
    // it reads NOTE lines into, and the texts of the sub-record in one block: `date`, `place`,
    // the kind's own texts as set so far, and the witnesses, which are `witnessBytes` cut at
    // the offsets `witnessEnds`.
    NoteHolder& MutableNote() { return note_; }
    void SetParsedTexts(std::string_view date, std::string_view place,
                        std::string_view witnessBytes, const std::vector<std::size_t>& witnessEnds);

    // Sets the date and place; for building events in code (tests, generated data). Files are
    // read with ParseEvent.
    void SetDateAndPlace(std::string_view date, std::string_view place);
    void AddWitness(std::string_view witness);

  protected:
    GenEvent() = default;

    // The texts kinds add after the common fields: the cause of death, or the text of an
    // occupation, address, name or miscellaneous event; and the type of a miscellaneous event.
    std::string_view GetKindText() const { return texts_.Get(kKindTextSlot); }
    void SetKindText(std::string_view text) { texts_.Set(kKindTextSlot, text); }
    std::string_view GetKindType() const { return texts_.Get(kKindTypeSlot); }
    void SetKindType(std::string_view type) { texts_.Set(kKindTypeSlot, type); }

    // Appends the date-and-place text with the placeholder, and the witnesses when asked for.
    void AppendDateAndPlace(std::string_view separator, bool withWitnesses,
                            std::string& text) const;
    // Appends the rendering of the kinds that put their text first (name and miscellaneous
    // events).
    void AppendTextFirst(std::string_view kindText, std::string_view separator,
                         bool withWitnesses, std::string& text) const;

  private:
    static constexpr std::size_t kDateSlot = 0;
    static constexpr std::size_t kPlaceSlot = 1;
    static constexpr std::size_t kKindTextSlot = 2;
    static constexpr std::size_t kKindTypeSlot = 3;
    static constexpr std::size_t kFirstWitnessSlot = 4;

    // Stores the texts in slot order: date, place, kind text, kind type, witnesses.
    void StoreTexts(std::vector<std::string_view>& slots);

    PackedTexts texts_;
    NoteHolder note_;
};

}  // namespace tavorin
