/*
 * Tests EventList's ordering, cursor and lookups, EventListBuilder's staging, and
 * GenEvent::GetYear. Insert places each event by comparing it with those already listed: by year
 * when both dates give one, otherwise by typical age, with ties kept in insertion order. So the
 * final order can depend on the order of inserts. The builder gathers events between Start and
 * Finish, or inside Build, and must leave the list exactly as plain inserts in the same order
 * would. FindBirth and FindDeath fall back from one kind to the next as include flags are switched
 * off.
 */
#include "events/event_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "event_flags_guard.h"
#include "events/event_kinds.h"
#include "events/event_list_builder.h"
#include "settings/event_selection.h"

namespace tavorin {
namespace {

template <typename Event>
std::unique_ptr<GenEvent> Dated(std::string_view date, std::string_view place = "") {
    std::unique_ptr<Event> event;
    // Kinds constructible from a string_view get a dummy text, while the others are
    // default-constructed. Both are then dated.
    if constexpr (std::is_constructible_v<Event, std::string_view>) {
        event = std::make_unique<Event>("text");
    } else {
        event = std::make_unique<Event>();
    }
    event->SetDateAndPlace(date, place);
    return event;
}

// The labels of the list, walked with the list's own cursor.
std::vector<std::string> Labels(EventList& list) {
    std::vector<std::string> labels;
    for (list.First(); list.HasMore();) {
        const GenEvent& event = list.Next();
        // Undated events keep a trailing space, as in "Marriage ".
        labels.push_back(std::string(event.GetLabel()) + " " + std::string(event.GetDate()));
    }
    return labels;
}

TEST(EventList, PlacesUndatedMarriageBetweenBirthAndDeath) {
    EventList list;
    // The undated marriage (typical age 25) is placed by age, after the birth (0) and before the
    // death (70).
    list.Insert(std::make_unique<MarriageEvent>());
    list.Insert(Dated<BirthEvent>("1900"));
    list.Insert(Dated<DiedEvent>("1970"));
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Birth 1900", "Marriage ", "Death 1970"}));
}

TEST(EventList, OrdersByYearWhenBothEventsHaveOne) {
    EventList list;
    list.Insert(Dated<ResidenceEvent>("1890"));
    list.Insert(Dated<BirthEvent>("1850"));
    // The "ABT" prefix does not hide the year 1870, so the death goes between the residences of
    // 1860 and 1890.
    list.Insert(Dated<DiedEvent>("ABT 1870"));
    list.Insert(Dated<ResidenceEvent>("1860"));
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Birth 1850", "Residence 1860",
                                                      "Death ABT 1870", "Residence 1890"}));
}

TEST(EventList, SameYearIsOrderedByTypicalAge) {
    EventList list;
    // Both events are in 1900, so day and month are not compared. The birth (age 0) goes before
    // the christening (1) even though it was inserted second.
    list.Insert(Dated<ChristeningEvent>("3 MAR 1900"));
    list.Insert(Dated<BirthEvent>("1 MAR 1900"));
    EXPECT_EQ(Labels(list),
              (std::vector<std::string>{"Birth 1 MAR 1900", "Christening 3 MAR 1900"}));
    EXPECT_EQ(list.FindBirth()->GetDate(), "1 MAR 1900");
}

TEST(EventList, EqualKeysKeepFileOrder) {
    EventList list;
    // The undated residence and address share typical age 19, and both residences of 1900 share a
    // year, so insertion order decides each pair.
    list.Insert(Dated<ResidenceEvent>("", "First"));
    list.Insert(Dated<AddressEvent>("", "Second"));
    list.Insert(Dated<ResidenceEvent>("1900", "Third"));
    list.Insert(Dated<ResidenceEvent>("1900", "Fourth"));
    std::vector<std::string> places;
    for (const GenEvent& event : list) {
        places.emplace_back(event.GetPlace());
    }
    EXPECT_EQ(places, (std::vector<std::string>{"First", "Second", "Third", "Fourth"}));
}

TEST(EventList, DecidesPairwiseOnInsertOnly) {
    // The undated burial (71) goes after the death of 1970 by age; the birth of 1980 then
    // compares by year with the death (1970 is not greater) and by age with the burial
    // (71 > 0), so it lands between them and the list is never re-sorted.
    EventList list;
    list.Insert(Dated<DiedEvent>("1970"));
    list.Insert(std::make_unique<BurialEvent>());
    list.Insert(Dated<BirthEvent>("1980"));
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Death 1970", "Birth 1980", "Burial "}));
}

// One event of a sequence: a kind letter (B birth, C christening, R residence, A address,
// N further name, D death, U burial, 0 no event at all) and a date.
struct Step {
    char kind;
    std::string_view date;
};

// Each step's place records its position, so comparing places compares orders. '0' and any unknown
// letter give null, which both lists receive in the same way.
std::unique_ptr<GenEvent> MakeStep(const Step& step, std::string_view place) {
    switch (step.kind) {
        case 'B':
            return Dated<BirthEvent>(step.date, place);
        case 'C':
            return Dated<ChristeningEvent>(step.date, place);
        case 'R':
            return Dated<ResidenceEvent>(step.date, place);
        case 'A':
            return Dated<AddressEvent>(step.date, place);
        case 'N':
            return Dated<NameEvent>(step.date, place);
        case 'D':
            return Dated<DiedEvent>(step.date, place);
        case 'U':
            return Dated<BurialEvent>(step.date, place);
        default:
            return nullptr;
    }
}

// The places of the list's events: each step's place is its position in the sequence.
std::vector<std::string> Places(const EventList& list) {
    std::vector<std::string> places;
    for (const GenEvent& event : list) {
        places.emplace_back(event.GetPlace());
    }
    return places;
}

struct StagingCase {
    const char* name;
    std::vector<Step> steps;
    // Steps inserted one by one with EventList::Insert before any staging.
    std::size_t inserted;
    // The number of steps each staging takes, in turn; the last one takes the rest.
    std::vector<std::size_t> runs;
};

TEST(EventListBuilder, GivesTheOrderOfSuccessiveInserts) {
    const std::vector<Step> mixed = {{'D', "1950"}, {'N', ""}, {'B', "1900"},    {'U', ""},
                                     {'R', "1920"}, {'C', ""}, {'D', "ABT 1870"}};
    // In "years in some only", the "no year" birth has no year and is compared by typical age with
    // every event, while "12345" reads as 1234.
    const StagingCase cases[] = {
        {"dated and undated", mixed, 0, {}},
        {"equal years",
         {{'C', "3 MAR 1900"},
          {'B', "1 MAR 1900"},
          {'R', "1900"},
          {'D', "1900"},
          {'B', "1900"},
          {'U', "1900"}},
         0,
         {}},
        {"equal typical ages",
         {{'R', ""}, {'A', ""}, {'R', "1900"}, {'A', ""}, {'N', ""}, {'R', ""}},
         0,
         {}},
        {"years in some only",
         {{'D', "1970"},
          {'U', ""},
          {'B', "1980"},
          {'R', ""},
          {'C', "1960"},
          {'B', "no year"},
          {'N', "12345"}},
         0,
         {}},
        {"no event", {{'B', "1900"}, {'0', ""}, {'D', ""}}, 0, {}},
        {"record read twice", mixed, 0, {3}},
        {"record read three times", mixed, 0, {2, 0, 3}},
        {"events listed before", mixed, 4, {}},
    };
    for (const StagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EventList expected;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The expected order comes from plain inserts, one per step.
            expected.Insert(MakeStep(c.steps[i], std::to_string(i)));
        }

        EventList staged;
        std::size_t next = 0;
        for (; next < c.inserted; ++next) {
            staged.Insert(MakeStep(c.steps[next], std::to_string(next)));
        }
        EventListBuilder builder;
        std::vector<std::size_t> runs = c.runs;
        // The appended full length is a catch-all run that the min below trims to what is left.
        // For {2, 0, 3} on seven steps, the runs take steps 0-1, then none, then 2-4, then 5-6.
        runs.push_back(c.steps.size());
        for (std::size_t run : runs) {
            // Each run starts a fresh staging on the same list and must merge with what earlier
            // runs and direct inserts left there.
            builder.Start(staged);
            for (std::size_t end = std::min(next + run, c.steps.size()); next < end; ++next) {
                builder.Insert(MakeStep(c.steps[next], std::to_string(next)));
            }
            builder.Finish();
        }
        EXPECT_EQ(Places(staged), Places(expected));
        EXPECT_EQ(staged.Size(), expected.Size());
    }
}

TEST(EventListBuilder, FailedReadKeepsTheEventsStagedBeforeIt) {
    EventList list;
    list.Insert(Dated<DiedEvent>("1950", "listed"));
    EventListBuilder builder;
    // Build runs the callback between its own start and finish. The throw comes after two staged
    // inserts and passes out of Build.
    EXPECT_THROW(builder.Build(list,
                               [&] {
                                   builder.Insert(Dated<BirthEvent>("1900", "first"));
                                   builder.Insert(Dated<BurialEvent>("", "second"));
                                   throw std::runtime_error("cut short");
                               }),
                 std::runtime_error);
    // The two staged events still reach the list. The birth of 1900 goes before the death of 1950
    // by year, and the undated burial (71) goes after the death (70) by age.
    EXPECT_EQ(Places(list), (std::vector<std::string>{"first", "listed", "second"}));

    // The builder is ready for the next list.
    EventList other;
    // The builder is reused with no reset call, and the earlier list still holds its three events.
    builder.Build(other, [&] { builder.Insert(Dated<BirthEvent>("1800", "next")); });
    EXPECT_EQ(Places(other), (std::vector<std::string>{"next"}));
    EXPECT_EQ(list.Size(), 3u);
}

TEST(EventList, CursorWalksOnceThroughAndRestartsWithFirst) {
    EventList list;
    EXPECT_TRUE(list.Empty());
    // First on an empty list is allowed and leaves HasMore false.
    list.First();
    EXPECT_FALSE(list.HasMore());
    list.Insert(Dated<BirthEvent>("1900"));
    list.Insert(Dated<DiedEvent>("1950"));
    EXPECT_EQ(list.Size(), 2u);
    list.First();
    EXPECT_EQ(list.Next().GetDate(), "1900");
    // Calling First again rewinds the cursor after one Next.
    list.First();
    EXPECT_EQ(list.Next().GetDate(), "1900");
    EXPECT_EQ(list.Next().GetDate(), "1950");
    EXPECT_FALSE(list.HasMore());
}

TEST(EventList, FindBirthTakesChristeningUnlessItsFlagIsOff) {
    EventFlagsGuard guard;
    EventList list;
    // The occupation is not a birth kind, so with no Birth present the lookup takes the
    // christening. With the christening's flag off nothing else qualifies, and the result is null.
    list.Insert(Dated<OccuEvent>("1920"));
    list.Insert(Dated<ChristeningEvent>("1900"));
    ASSERT_NE(list.FindBirth(), nullptr);
    EXPECT_EQ(list.FindBirth()->GetKind(), EventKind::Christening);
    SetChrEnabled(false);
    EXPECT_EQ(list.FindBirth(), nullptr);
}

TEST(EventList, FindBirthSkipsExcludedBirthForBaptism) {
    EventFlagsGuard guard;
    EventList list;
    list.Insert(Dated<BirthEvent>("1900"));
    list.Insert(Dated<BaptismEvent>("1901"));
    // The excluded birth is skipped rather than returned, and the baptism stands in for it.
    SetBirtEnabled(false);
    ASSERT_NE(list.FindBirth(), nullptr);
    EXPECT_EQ(list.FindBirth()->GetKind(), EventKind::Baptism);
}

TEST(EventList, FindDeathFallsBackToBurialWhenDeathIsExcluded) {
    EventFlagsGuard guard;
    EventList list;
    list.Insert(Dated<BirthEvent>("1900"));
    list.Insert(Dated<DiedEvent>("1970"));
    list.Insert(Dated<BurialEvent>("1970"));
    list.Insert(Dated<CremationEvent>("1971"));
    EXPECT_EQ(list.FindDeath()->GetKind(), EventKind::Died);
    // Each flag switched off moves the lookup one step along death, burial and cremation. With all
    // three off it returns null, while FindBirth is unaffected.
    SetDeatEnabled(false);
    EXPECT_EQ(list.FindDeath()->GetKind(), EventKind::Burial);
    SetBuriEnabled(false);
    EXPECT_EQ(list.FindDeath()->GetKind(), EventKind::Cremation);
    SetCremEnabled(false);
    EXPECT_EQ(list.FindDeath(), nullptr);
    EXPECT_NE(list.FindBirth(), nullptr);
}

struct YearCase {
    std::string_view date;
    bool found;
    int year;
};

TEST(GenEvent, GetYearTakesFirstFourDigitsOfFirstLongRun) {
    // A run needs at least four digits. "JAN 85" and "1 2 3 4" give no year, "12 3456" skips the
    // short run, "123456" keeps its first four digits, and "0999" reads as 999. When nothing is
    // found, the argument keeps its earlier value, here -7.
    const YearCase cases[] = {
        {"ABT 1850", true, 1850}, {"12 JAN 1900", true, 1900},
        {"1850/51", true, 1850},  {"123456", true, 1234},
        {"JAN 85", false, -7},    {"", false, -7},
        {"12 3456", true, 3456},  {"BET 0999 AND 1001", true, 999},
        {"1 2 3 4", false, -7},
    };
    for (const YearCase& c : cases) {
        BirthEvent event;
        event.SetDateAndPlace(c.date, "");
        int year = -7;
        EXPECT_EQ(event.GetYear(year), c.found) << c.date;
        EXPECT_EQ(year, c.year) << c.date;
    }
}

TEST(GenEvent, YearComesFromDateNotPlace) {
    BirthEvent event;
    // A year-like number in the place is never read as the year.
    event.SetDateAndPlace("", "1900 Main Street");
    int year = 0;
    EXPECT_FALSE(event.GetYear(year));
}

}  // namespace
}  // namespace tavorin
