/*
 * Implements the behaviour shared by every event kind. Kind-dependent answers such as label,
 * abbreviation, include flag and typical age come from the kind's info table through the virtual
 * GetKind. All texts live in one packed block in the slot order date, place, kind text, kind type,
 * witnesses. Every writer of texts rebuilds the full slot list and passes it to StoreTexts.
 * Rendering appends the sanitized date and place, or a placeholder when neither produced output,
 * then optionally the witnesses table; Render and WriteTo both go through the virtual
 * AppendRendered.
 */
#include "events/gen_event.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "services/markup_sanitizer.h"

namespace tavorin {

namespace {

constexpr std::string_view kDateAndPlaceUnknown = "(Date and Place unknown)";
constexpr std::string_view kWitnessesOpen = "<BR><TABLE><TR><TD><B>Witnesses:</B></TD><TD>";
constexpr std::string_view kWitnessRowEnd = "</TD></TR>";
constexpr std::string_view kWitnessRowOpen = "<TR><TD></TD><TD>";
constexpr std::string_view kWitnessesClose = "</TABLE>";

// The text slots of the event being filled, kept between calls so that reading an event
// allocates nothing once the buffer has grown.
std::vector<std::string_view>& SlotScratch() {
    // thread_local gives each thread its own buffer, so readers running on different threads never
    // share one.
    static thread_local std::vector<std::string_view> slots;
    return slots;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

GenEvent::~GenEvent() = default;

std::string_view GenEvent::GetLabel() const {
    return GetEventKindInfo(GetKind()).label;
}

std::string_view GenEvent::GetAbbreviation() const {
    return GetEventKindInfo(GetKind()).abbreviation;
}

bool GenEvent::IsIncluded() const {
    return IsEventEnabled(GetEventKindInfo(GetKind()).flag);
}

bool GenEvent::IsIncludedIn(const EventSelectionValues& selection) const {
    return selection[static_cast<std::size_t>(GetEventKindInfo(GetKind()).flag)];
}

int GenEvent::GetTypicalAge() const {
    return GetEventKindInfo(GetKind()).typicalAge;
}

void GenEvent::SetParsedTexts(std::string_view date, std::string_view place,
                              std::string_view witnessBytes,
                              const std::vector<std::size_t>& witnessEnds) {
    std::vector<std::string_view>& slots = SlotScratch();
    slots.clear();
    slots.push_back(date);
    slots.push_back(place);
    // Assign replaces every slot, so the kind's texts are read back and stored again; a cause or
    // type set before the date arrives would otherwise be lost.
    slots.push_back(GetKindText());
    slots.push_back(GetKindType());
    std::size_t begin = 0;
    for (std::size_t end : witnessEnds) {
        // The ends are cumulative: bytes "AnnBob" with ends {3, 6} give the witnesses "Ann" and
        // "Bob".
        slots.push_back(witnessBytes.substr(begin, end - begin));
        begin = end;
    }
    StoreTexts(slots);
}

void GenEvent::StoreTexts(std::vector<std::string_view>& slots) {
    // Witnesses are counted by slots, so trailing empty slots may only be dropped when there
    // are none; most events then store just a date and a place.
    if (slots.size() <= kFirstWitnessSlot) {
        // For example, {"1850", "", "", ""} is stored as {"1850"} with count 1, and the place then
        // reads as empty because it lies past the count.
        while (!slots.empty() && slots.back().empty()) {
            slots.pop_back();
        }
    }
    texts_.Assign(slots);
}

std::size_t GenEvent::GetWitnessCount() const {
    std::size_t count = texts_.Count();
    // A count of 6 means two witnesses, in slots 4 and 5; a count of 4 or less means none, which
    // includes blocks whose trailing empty slots were dropped.
    return count > kFirstWitnessSlot ? count - kFirstWitnessSlot : 0;
}

std::string_view GenEvent::GetWitness(std::size_t index) const {
    return texts_.Get(kFirstWitnessSlot + index);
}

void GenEvent::SetDateAndPlace(std::string_view date, std::string_view place) {
    std::vector<std::string_view> slots{date, place, GetKindText(), GetKindType()};
    // The existing witnesses are copied as views into the current block; that is allowed because
    // Assign builds the new block before it frees the old one.
    for (std::size_t i = 0; i < GetWitnessCount(); ++i) {
        slots.push_back(GetWitness(i));
    }
    StoreTexts(slots);
}

void GenEvent::AddWitness(std::string_view witness) {
    // Set grows the count up to this slot and fills any missing slots with empty text, so the
    // first witness of an event holding only a date still lands in slot 4.
    texts_.Set(kFirstWitnessSlot + GetWitnessCount(), witness);
}

bool GenEvent::GetYear(int& year) const {
    std::string_view date = GetDate();
    int run = 0;
    for (std::size_t i = 0; i < date.size(); ++i) {
        if (!IsDigit(date[i])) {
            run = 0;
            continue;
        }
        // run counts the consecutive digits before i, so this branch fires on the fourth digit in
        // a row. In "ABT 1850" it fires at '0' and reads 1,8,5,0.
        if (run == 3) {
            year = (date[i - 3] - '0') * 1000 + (date[i - 2] - '0') * 100 +
                   (date[i - 1] - '0') * 10 + (date[i] - '0');
            return true;
        }
        ++run;
    }
    return false;
}

std::string GenEvent::RenderWitnesses() const {
    std::size_t count = GetWitnessCount();
    if (count == 0) {
        return {};
    }
    std::string result(kWitnessesOpen);
    for (std::size_t i = 0; i < count; ++i) {
        // The first witness shares the row opened by kWitnessesOpen, which holds the heading cell;
        // each later witness opens a row with an empty first cell.
        if (i > 0) {
            result += kWitnessRowOpen;
        }
        AppendSanitizedMarkup(GetWitness(i), result);
        result += kWitnessRowEnd;
    }
    result += kWitnessesClose;
    return result;
}

void GenEvent::AppendDateAndPlace(std::string_view separator, bool withWitnesses,
                                  std::string& text) const {
    const std::string_view date = GetDate();
    const std::string_view place = GetPlace();
    // The placeholder test below compares against start, so it looks only at what this call
    // appended and not at text already in the buffer.
    const std::size_t start = text.size();
    AppendSanitizedMarkup(date, text);
    if (!date.empty() && !place.empty()) {
        text += separator;
    }
    AppendSanitizedMarkup(place, text);
    if (text.size() == start) {
        text += kDateAndPlaceUnknown;
    }
    if (withWitnesses) {
        text += RenderWitnesses();
    }
}

void GenEvent::AppendTextFirst(std::string_view kindText, std::string_view separator,
                               bool withWitnesses, std::string& text) const {
    // With no kind text, the output is the plain date-and-place layout, placeholder included.
    if (kindText.empty()) {
        AppendDateAndPlace(separator, withWitnesses, text);
        return;
    }
    AppendSanitizedMarkup(kindText, text);
    // A date without a place, or a place without a date, is not shown after the text.
    if (!GetDate().empty() && !GetPlace().empty()) {
        text += separator;
        // The separator also goes between the date and the place, so the output reads text,
        // separator, date, separator, place. When either the date or the place is missing, nothing
        // follows the text, not even the witnesses.
        AppendDateAndPlace(separator, withWitnesses, text);
    }
}

std::string GenEvent::Render(std::string_view separator, bool withWitnesses) const {
    std::string text;
    AppendRendered(separator, withWitnesses, text);
    return text;
}

void GenEvent::AppendRendered(std::string_view separator, bool withWitnesses,
                              std::string& text) const {
    // The base rendering is just date and place; kinds with more to show override this method.
    AppendDateAndPlace(separator, withWitnesses, text);
}

void GenEvent::WriteTo(std::ostream& stream, std::string_view separator, bool withWitnesses) const {
    // The whole text is built as a string before it is written to the stream.
    stream << Render(separator, withWitnesses);
}

}  // namespace tavorin
