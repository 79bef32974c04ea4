/*
 * Tests how events render as HTML-like text. Date and place join with the separator or fall back
 * to a placeholder. A witness table is appended only when the second Render argument asks for it.
 * Kinds with their own text (occupation, address, misc, name) put that text ahead of any date and
 * place. The last tests check that WriteTo streams exactly what Render returns, and that stored
 * texts keep formatting tags while other markup is escaped.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "events/event_kinds.h"

namespace tavorin {
namespace {

// Separator passed to every Render call; it is what appears between joined parts, as in "1 JAN
// 1900, Leeds".
constexpr std::string_view kSep = ", ";
// Expected witness table for the single witness Ann, appended after the rest of a rendering when
// Render's second argument is true.
constexpr std::string_view kTableOne =
    "<BR><TABLE><TR><TD><B>Witnesses:</B></TD><TD>Ann</TD></TR></TABLE>";

struct DateAndPlaceCase {
    std::string_view date;
    std::string_view place;
    std::string_view expected;
};

TEST(EventRender, BaseJoinsDateAndPlaceOrShowsPlaceholder) {
    const DateAndPlaceCase cases[] = {
        {"1 JAN 1900", "", "1 JAN 1900"},
        {"", "Leeds", "Leeds"},
        {"1 JAN 1900", "Leeds", "1 JAN 1900, Leeds"},
        {"", "", "(Date and Place unknown)"},
    };
    for (const DateAndPlaceCase& c : cases) {
        BirthEvent event;
        event.SetDateAndPlace(c.date, c.place);
        // With no witnesses added, the second argument changes nothing, so both calls must give
        // the same text.
        EXPECT_EQ(event.Render(kSep, true), c.expected);
        EXPECT_EQ(event.Render(kSep, false), c.expected);
    }
}

TEST(EventRender, WitnessesTableHasOneRowPerWitness) {
    BirthEvent event;
    // No witnesses renders as an empty string rather than an empty table.
    EXPECT_EQ(event.RenderWitnesses(), "");
    event.AddWitness("Ann");
    EXPECT_EQ(event.Render(kSep, true), "(Date and Place unknown)" + std::string(kTableOne));
    // With false, the table is dropped even though a witness exists.
    EXPECT_EQ(event.Render(kSep, false), "(Date and Place unknown)");
    // Each further witness gets a row with an empty first cell, and its formatting markup such as
    // <i> is kept as is.
    event.AddWitness("Bob <i>Smith</i>");
    EXPECT_EQ(event.RenderWitnesses(),
              "<BR><TABLE><TR><TD><B>Witnesses:</B></TD><TD>Ann</TD></TR>"
              "<TR><TD></TD><TD>Bob <i>Smith</i></TD></TR></TABLE>");
}

TEST(EventRender, DeathAddsCauseBeforeWitnesses) {
    DiedEvent event;
    event.SetCause("Fever");
    // The cause follows the date-and-place text, here the placeholder, and is separated from it by
    // a line break.
    EXPECT_EQ(event.Render(kSep, false), "(Date and Place unknown)<BR><B>Cause:</B> Fever");
    event.SetDateAndPlace("1970", "York");
    event.AddWitness("Ann");
    EXPECT_EQ(event.Render(kSep, true),
              "1970, York<BR><B>Cause:</B> Fever" + std::string(kTableOne));
    DiedEvent noCause;
    // Without a cause, no cause line is written.
    EXPECT_EQ(noCause.Render(kSep, false), "(Date and Place unknown)");
}

TEST(EventRender, OccupationShowsTextThenAnyDateOrPlace) {
    OccuEvent alone("Miller");
    alone.AddWitness("Ann");
    // An occupation with neither date nor place shows only its text: the witness table is left out
    // even though a witness exists and true was passed.
    EXPECT_EQ(alone.Render(kSep, true), "Miller");
    OccuEvent dated("Miller");
    dated.SetDateAndPlace("1900", "");
    // The date joins the text with the separator; the empty place adds nothing.
    EXPECT_EQ(dated.Render(kSep, false), "Miller, 1900");
    dated.AddWitness("Ann");
    EXPECT_EQ(dated.Render(kSep, true), "Miller, 1900" + std::string(kTableOne));
    OccuEvent noText("");
    // An empty occupation text with no date or place falls back to the general placeholder.
    EXPECT_EQ(noText.Render(kSep, false), "(Date and Place unknown)");
}

TEST(EventRender, AddressShowsTextElsePlace) {
    AddressEvent text("1 High St");
    text.SetDateAndPlace("1900", "Leeds");
    text.AddWitness("Ann");
    // An address with text shows only that text; its date, place and witness are all omitted.
    EXPECT_EQ(text.Render(kSep, true), "1 High St");
    AddressEvent place("");
    place.SetDateAndPlace("1900", "Leeds");
    // With no text, the place stands in, and the date is still left out.
    EXPECT_EQ(place.Render(kSep, true), "Leeds");
    AddressEvent neither("");
    // Unlike the other kinds, an address with nothing to show renders as empty, not as the
    // placeholder.
    EXPECT_EQ(neither.Render(kSep, true), "");
}

TEST(EventRender, TextFirstKindsShowDateAndPlaceOnlyWhenBothExist) {
    MiscEvent misc("Knighted");
    misc.SetType("Honour");
    misc.SetDateAndPlace("1900", "");
    misc.AddWitness("Ann");
    // With a date but no place, only the text is shown, and the witness is left out.
    EXPECT_EQ(misc.Render(kSep, true), "Knighted");
    misc.SetDateAndPlace("1900", "London");
    // Once both date and place exist, text, date and place are joined in that order.
    EXPECT_EQ(misc.Render(kSep, false), "Knighted, 1900, London");
    EXPECT_EQ(misc.Render(kSep, true), "Knighted, 1900, London" + std::string(kTableOne));

    NameEvent name("Jack SMITH ");
    // The name text is rendered verbatim, trailing space included.
    EXPECT_EQ(name.Render(kSep, true), "Jack SMITH ");
    MiscFamEvent noText("");
    noText.SetDateAndPlace("", "Paris");
    // No text and only a place renders the place alone.
    EXPECT_EQ(noText.Render(kSep, false), "Paris");
}

TEST(EventRender, WriteToWritesExactlyTheRendering) {
    DiedEvent event;
    // The "&amp;" entity passes through unchanged rather than being escaped a second time, as the
    // expectation below shows.
    event.SetDateAndPlace("1970", "&amp; York");
    event.SetCause("Fever");
    event.AddWitness("Ann");
    std::ostringstream out;
    out << "[";
    event.WriteTo(out, kSep, true);
    out << "]";
    // The brackets written around WriteTo prove it adds no bytes before or after the rendering.
    EXPECT_EQ(out.str(), "[" + event.Render(kSep, true) + "]");
    EXPECT_EQ(event.Render(kSep, true),
              "1970, &amp; York<BR><B>Cause:</B> Fever" + std::string(kTableOne));
}

// Every stored text of an event goes through the markup sanitizer on its own: formatting
// stays, other markup is shown as text, and the event's own markup is untouched.
TEST(EventRender, StoredTextsKeepFormattingAndShowOtherMarkupAsText) {
    // Bold formatting should survive while the script tags become visible text.
    constexpr std::string_view kPayload = "<b>x</b><script>alert(1)</script>";
    // Only each "<" of the non-formatting tags is escaped to "&lt;"; the ">" characters stay as
    // they are.
    constexpr std::string_view kShown = "<b>x</b>&lt;script>alert(1)&lt;/script>";
    const std::string shown(kShown);

    BirthEvent birth;
    // The image tag in the place is kept, but without its onerror attribute, as the expected
    // rendering shows.
    birth.SetDateAndPlace(kPayload, "<img src=x onerror=alert(1)>");
    birth.AddWitness(kPayload);
    EXPECT_EQ(birth.Render(kSep, true),
              shown + ", <img src=x><BR><TABLE><TR><TD><B>Witnesses:</B></TD><TD>" + shown +
                  "</TD></TR></TABLE>");

    DiedEvent death;
    death.SetCause(kPayload);
    // The sanitizer applies to the cause text too, while the event's own <BR> and <B> markup is
    // left untouched.
    EXPECT_EQ(death.Render(kSep, false), "(Date and Place unknown)<BR><B>Cause:</B> " + shown);

    OccuEvent occupation(kPayload);
    EXPECT_EQ(occupation.Render(kSep, false), shown);
    occupation.SetDateAndPlace("1900", "");
    EXPECT_EQ(occupation.Render(kSep, false), shown + ", 1900");

    AddressEvent address(kPayload);
    EXPECT_EQ(address.Render(kSep, false), shown);
    AddressEvent addressPlace("");
    addressPlace.SetDateAndPlace("", kPayload);
    EXPECT_EQ(addressPlace.Render(kSep, false), shown);

    MiscEvent misc(kPayload);
    EXPECT_EQ(misc.Render(kSep, false), shown);
    NameEvent name(kPayload);
    EXPECT_EQ(name.Render(kSep, false), shown);
}

}  // namespace
}  // namespace tavorin
