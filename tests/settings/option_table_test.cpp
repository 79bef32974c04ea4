/*
 * Checks the option table that ties each setting key to a place in WindowSettings. Every option
 * round-trips through its file text and is written to and loaded back from an IniFile, unless it
 * saves itself. Numbers stay in range whether set directly or through a --set override, and every
 * option names a known key. The fixture supplies a fake environment holding only HOME, plus a
 * guard over program-wide values.
 */
#include "settings/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "settings/ini_file.h"
#include "settings/window_settings.h"
#include "settings_test_support.h"

namespace tavorin {
namespace {

class OptionTable : public ::testing::Test {
  protected:
    EnvironmentLookup environment_ = testing::FakeEnvironment({{"HOME", "/home/me"}});
    testing::ProgramWideValuesGuard guard_;
};

// A value for option number `i` that differs from its default and from every other option's.
std::string ValueFor(const OptionSetting& option, int i) {
    // Int options get 40 plus their position, clamped into their range: the option at i = 4 gets
    // 44 unless its range excludes that value. Bool options flip their default, and Text options
    // carry their position.
    switch (option.type) {
        case OptionType::Bool:
            return option.key.defaultValue == "1" ? "0" : "1";
        case OptionType::Int:
            return std::to_string(std::clamp<long long>(40 + i, option.min, option.max));
        case OptionType::Text:
            break;
    }
    return "text " + std::to_string(i);
}

TEST_F(OptionTable, EveryOptionIsSavedAndLoadedWhereItLives) {
    WindowSettings window;
    int i = 0;
    for (const OptionSetting& option : OptionSettings()) {
        const std::string value = ValueFor(option, i++);
        SetOptionFromFileText(option, value, window);
        EXPECT_EQ(OptionFileText(option, window), value) << option.key.key;
    }
    IniFile file;
    WriteOptionSettings(file, window);

    // Loading from defaults first shows that the values come back from the file.
    LoadSettings(IniFile(), environment_);
    const WindowSettings loaded = LoadSettings(file, environment_);
    i = 0;
    for (const OptionSetting& option : OptionSettings()) {
        const std::string value = ValueFor(option, i++);
        const std::string saved =
            ReadSetting(file, option.key.section, option.key.key, "(none)", 100);
        // Options saved by their own code get no line from WriteOptionSettings, so ReadSetting
        // falls back to "(none)".
        if (option.saving == OptionSaving::Own) {
            EXPECT_EQ(saved, "(none)") << option.key.key;
            continue;
        }
        EXPECT_EQ(saved, value) << option.key.key;
        EXPECT_EQ(OptionFileText(option, loaded), value) << option.key.key;
    }
}

TEST_F(OptionTable, NumbersAreKeptInTheirRangeWhetherLoadedOrSet) {
    struct Case {
        const SettingKey& key;
        long long given;
        long long kept;
    };
    // Values outside the range are brought inside it: 0 items per file becomes 1, a negative
    // indent becomes 0, 7 for IncludeNotes becomes 1, and 65536 + 75 for WrapNotesAt comes back as
    // 75. The value -2 for NumAncestorGenerations is kept.
    const Case cases[] = {
        {ini::kIndividualsPerFile, 0, 1},    {ini::kIndexBlockSize, -5, 1},
        {ini::kIndexBlocksPerFile, 3, 3},    {ini::kAncestorIndent, -3, 0},
        {ini::kDescendentIndent, -1, 0},     {ini::kNumAncestorGenerations, -2, -2},
        {ini::kWrapNotesAt, 65536 + 75, 75}, {ini::kIncludeNotes, 7, 1},
        {ini::kLivingPeople, 3, 2},          {ini::kLivingYears, 0, 1},
    };
    for (const Case& c : cases) {
        WindowSettings set;
        SetOptionNumber(set, c.key, c.given);
        EXPECT_EQ(GetOptionNumber(set, c.key), c.kept) << c.key.key;

        // The same value by `--set`, with the key in another letter case.
        IniFile file;
        std::string name(c.key.key);
        // Lower-casing the whole key shows that overrides are matched regardless of case.
        for (char& letter : name) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        std::string error;
        // An override is written into the file and only then takes effect through LoadSettings, so
        // it must be clamped the same way as a direct set.
        ASSERT_TRUE(ApplySettingOverride(file, name + "=" + std::to_string(c.given), error));
        const WindowSettings loaded = LoadSettings(file, environment_);
        EXPECT_EQ(GetOptionNumber(loaded, c.key), c.kept) << c.key.key;
    }
}

TEST_F(OptionTable, OptionsAreKnownKeysAndOnlyOptionsAreInTheTable) {
    for (const OptionSetting& option : OptionSettings()) {
        const SettingKey* known = FindSettingKey(option.key.key);
        ASSERT_NE(known, nullptr) << option.key.key;
        EXPECT_EQ(known->section, option.key.section);
        // The address comparison requires OptionOf to return the table entry itself, not a copy.
        EXPECT_EQ(&OptionOf(option.key), &option);
    }
    // ImportDir and event keys are setting keys with no entry in the option table, so OptionOf
    // throws for both.
    EXPECT_THROW(OptionOf(ini::kImportDir), std::out_of_range);
    EXPECT_THROW(OptionOf(EventSettingKey(0)), std::out_of_range);
}

}  // namespace
}  // namespace tavorin
