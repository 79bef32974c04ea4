#include "events/event_kinds.h"

#include "services/markup_sanitizer.h"

namespace tavorin {

namespace {

constexpr std::string_view kCauseIntro = "<BR><B>Cause:</B> ";

}  // namespace

std::string DiedEvent::Render(std::string_view separator, bool withWitnesses) const {
    std::string result = RenderDateAndPlace(separator, false);
    if (!GetCause().empty()) {
        result += kCauseIntro;
        AppendSanitizedMarkup(GetCause(), result);
    }
    if (withWitnesses) {
        result += RenderWitnesses();
    }
    return result;
}

std::string OccuEvent::Render(std::string_view separator, bool withWitnesses) const {
    if (GetText().empty()) {
        return RenderDateAndPlace(separator, withWitnesses);
    }
    std::string result;
    AppendSanitizedMarkup(GetText(), result);
    if (!HasDateOrPlace()) {
        // The occupation alone: no placeholder, and no witnesses even when asked for.
        return result;
    }
    result += separator;
    result += RenderDateAndPlace(separator, false);
    if (withWitnesses) {
        result += RenderWitnesses();
    }
    return result;
}

std::string AddressEvent::Render(std::string_view, bool) const {
    std::string result;
    AppendSanitizedMarkup(GetText().empty() ? GetPlace() : GetText(), result);
    return result;
}

std::string NameEvent::Render(std::string_view separator, bool withWitnesses) const {
    return RenderTextFirst(GetText(), separator, withWitnesses);
}

std::string MiscEvent::Render(std::string_view separator, bool withWitnesses) const {
    return RenderTextFirst(GetText(), separator, withWitnesses);
}

}  // namespace tavorin
