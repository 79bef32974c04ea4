/*
 * Renders the event kinds that carry text of their own: the cause of death, the occupation, the
 * address, and the text-first form shared by further names and miscellaneous events. Each override
 * appends to `text`, so a caller can build a whole entry in one string.
 */
#include "events/event_kinds.h"

#include "services/markup_sanitizer.h"

namespace tavorin {

namespace {

constexpr std::string_view kCauseIntro = "<BR><B>Cause:</B> ";

}  // namespace

void DiedEvent::AppendRendered(std::string_view separator, bool withWitnesses,
                               std::string& text) const {
    // Witnesses are held back here and added after the cause, so the cause follows the date and
    // place directly.
    AppendDateAndPlace(separator, false, text);
    if (!GetCause().empty()) {
        text += kCauseIntro;
        AppendSanitizedMarkup(GetCause(), text);
    }
    if (withWitnesses) {
        text += RenderWitnesses();
    }
}

void OccuEvent::AppendRendered(std::string_view separator, bool withWitnesses,
                               std::string& text) const {
    // Without an occupation text the event renders like a plain dated event, witnesses included.
    if (GetText().empty()) {
        AppendDateAndPlace(separator, withWitnesses, text);
        return;
    }
    AppendSanitizedMarkup(GetText(), text);
    if (!HasDateOrPlace()) {
        // The occupation alone: no placeholder, and no witnesses even when asked for.
        return;
    }
    text += separator;
    AppendDateAndPlace(separator, false, text);
    if (withWitnesses) {
        text += RenderWitnesses();
    }
}

void AddressEvent::AppendRendered(std::string_view, bool, std::string& text) const {
    // Separator and witnesses are ignored; an address without text shows its place.
    AppendSanitizedMarkup(GetText().empty() ? GetPlace() : GetText(), text);
}

void NameEvent::AppendRendered(std::string_view separator, bool withWitnesses,
                               std::string& text) const {
    AppendTextFirst(GetText(), separator, withWitnesses, text);
}

void MiscEvent::AppendRendered(std::string_view separator, bool withWitnesses,
                               std::string& text) const {
    AppendTextFirst(GetText(), separator, withWitnesses, text);
}

}  // namespace tavorin
