/*
 * Checks that ExportSettings::Take joins the given ExportOptions with a copy of every program-wide
 * value: file layout, note options, text-index options and the event selection. Each test sets
 * those values through guard objects declared first, so they are restored when the test ends and
 * other tests see the values they had before.
 */
#include "settings/export_settings.h"

#include <gtest/gtest.h>

#include "../events/event_flags_guard.h"
#include "gendex_guard.h"
#include "note_options_guard.h"
#include "partition_guard.h"

namespace tavorin {
namespace {

TEST(ExportSettings, TakesTheOptionsAndEveryProgramWideValue) {
    testing::PartitionGuard partition(7, 3, 2, true);
    testing::NoteOptionsGuard notes(true, false, 44);
    testing::GendexGuard gendex(true, " | ", true);
    EventFlagsGuard flags;
    SetBuriEnabled(false);
    SetMarrCensEnabled(false);
    ExportOptions options;
    options.Folder = "site";
    options.IncludeNotes = true;

    // Take runs after every value is set, so each field below must match what the guards and
    // setters put in place.
    const ExportSettings settings = ExportSettings::Take(options);

    EXPECT_EQ(settings.options.Folder, "site");
    EXPECT_TRUE(settings.options.IncludeNotes);
    EXPECT_EQ(settings.layout.individualsPerFile, 7);
    EXPECT_EQ(settings.layout.indexBlockSize, 3);
    EXPECT_EQ(settings.layout.indexBlocksPerFile, 2);
    EXPECT_TRUE(settings.layout.flat);
    EXPECT_TRUE(settings.notes.retainFormatting);
    EXPECT_FALSE(settings.notes.wrapEnabled);
    EXPECT_EQ(settings.notes.wrapAt, 44);
    EXPECT_TRUE(settings.textIndex.required);
    EXPECT_EQ(settings.textIndex.fieldSeparator, " | ");
    EXPECT_TRUE(settings.textIndex.includesGedcomId);
    EXPECT_EQ(settings.events, GetEventSelection());
    EXPECT_FALSE(settings.events[static_cast<int>(EventFlag::Buri)]);
    EXPECT_FALSE(settings.events[static_cast<int>(EventFlag::MarrCens)]);
    EXPECT_TRUE(settings.events[static_cast<int>(EventFlag::Birt)]);
}

TEST(ExportSettings, ACopyKeepsItsValuesWhenTheProgramWideOnesChange) {
    testing::PartitionGuard partition(20, 20, 5, false);
    testing::NoteOptionsGuard notes(false, true, 80);
    testing::GendexGuard gendex(false, ",", false);
    EventFlagsGuard flags;
    // Even with default options, Take records the program-wide values; the setters that follow
    // change only the globals.
    const ExportSettings settings = ExportSettings::Take({});

    SetUseFlatDirectoryStructure(true);
    SetIndividualsPerFile(1);
    SetRetainNoteFormatting(true);
    SetIndexFieldSeparator(";");
    SetBirtEnabled(false);

    // Each expectation still sees the value from before the setters, so the settings hold copies
    // rather than reading the globals again.
    EXPECT_FALSE(settings.layout.flat);
    EXPECT_EQ(settings.layout.individualsPerFile, 20);
    EXPECT_FALSE(settings.notes.retainFormatting);
    EXPECT_EQ(settings.textIndex.fieldSeparator, ",");
    EXPECT_TRUE(settings.events[static_cast<int>(EventFlag::Birt)]);
}

}  // namespace
}  // namespace tavorin
