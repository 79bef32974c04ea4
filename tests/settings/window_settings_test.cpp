/*
 * Tests turning INI text into WindowSettings and back. Loading also sets program-wide values such
 * as partition sizes, note wrapping, index-file options and event flags, so each fixture restores
 * them afterwards. The tests cover defaults, parsing of odd values, clamping, the privacy range
 * and the default output folder. They also cover the exact text SaveOptions writes, command-line
 * style overrides, and the table of known keys.
 */
#include "settings/window_settings.h"

#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "settings_test_support.h"

namespace tavorin {
namespace {

class WindowSettingsTest : public ::testing::Test {
  protected:
    // Loads the given text against environment_, which a test may replace before calling Load.
    WindowSettings Load(std::string text) {
        return LoadSettings(IniFile(std::move(text)), environment_);
    }

    EnvironmentLookup environment_ = testing::FakeEnvironment({{"HOME", "/home/me"}});
    testing::ProgramWideValuesGuard guard_;
};

// With no GEDCOM_EVENTS section, every flag is on. Inside the section, "0", an empty value and a
// non-number all turn a flag off, while any other number, even 2 or -1, leaves it on. Flags
// missing from the section stay on, keys match regardless of case, and MarrCens stays on although
// Cens is off.
TEST_F(WindowSettingsTest, EventFlagsMissingSectionAllOnZeroOrEmptyOff) {
    Load("[OUTPUT]\nFolder=/x\n");
    for (int index = 0; index < kEventFlagCount; ++index) {
        EXPECT_TRUE(IsEventEnabled(index)) << kEventFlags[index].key;
    }

    Load("[gedcom_events]\nbirt=0\nDeat=\nCens=abc\nMarr=2\nOccu=-1\nEvenFam=0\n");
    EXPECT_FALSE(IsBirtEnabled());
    EXPECT_FALSE(IsDeatEnabled());
    EXPECT_FALSE(IsCensEnabled());
    EXPECT_TRUE(IsMarrCensEnabled());
    EXPECT_TRUE(IsMarrEnabled());
    EXPECT_TRUE(IsOccuEnabled());
    EXPECT_FALSE(IsEvenFamEnabled());
    EXPECT_TRUE(IsEvenEnabled());
    EXPECT_TRUE(IsNameEnabled());
}

TEST_F(WindowSettingsTest, EventFlagIsReadThroughTenByteBuffer) {
    // Nine bytes reach the number: "000000000" then the cut-off "1".
    Load("[GEDCOM_EVENTS]\nBirt=0000000001\nDeat=000000001\n");
    EXPECT_FALSE(IsBirtEnabled());
    EXPECT_TRUE(IsDeatEnabled());
}

// Several values show how parsing works. IncludePlaceOfBirthInIndex=5 counts as true. "12abc"
// reads as 12 from its leading digits. The quotes around the separator are dropped. Each "&#64;"
// with its semicolon becomes "@", while the final "&#64" without one is kept as written.
TEST_F(WindowSettingsTest, LoadsStoredValues) {
    const WindowSettings window = Load(
        "[TOOLTIPS]\nToolTipEnable=0\n"
        "[INDEX_FILE]\nIncludePlaceOfBirthInIndex=5\nIndexRequired=1\nIndexIncludesGedcomId=1\n"
        "IndexFieldSeparator=\"\t\"\n"
        "[OUTPUT]\nWrapNotesAt=120\nRetainNoteFormatting=0\nWrapNotesEnabled=0\n"
        "UseFlatDirectoryStructure=1\nIncludeDescendentChart=0\nSeparateDescendentChart=1\n"
        "IncludeAncestorChart=0\nSeparateAncestorChart=1\nIncludeNotes=1\nFolder=/srv/site\n"
        "NumAncestorGenerations=12abc\nNumDescendentGenerations=7\nAncestorIndent=3\n"
        "DescendentIndent=4\nIndexBlockSize=30\nIndexBlocksPerFile=2\nIndividualsPerFile=1\n"
        "[LINKS]\nIncludeStyleSheetRef=1\nStyleSheetName=style.css\n"
        "EMailAddress=me&#64;example.org&#64;&#64\nHomePage=http://example.org/\n"
        "[ACTIONS]\nOpenInBrowser=1\n");
    const ExportOptions& e = window.Export;
    EXPECT_EQ(window.ToolTipEnable, 0);
    EXPECT_TRUE(e.IncludePlaceOfBirthInIndex);
    EXPECT_EQ(GetIndexRequired(), 1);
    EXPECT_EQ(GetIndexIncludesGedcomId(), 1);
    EXPECT_EQ(GetIndexFieldSeparator(), "\t");
    EXPECT_EQ(GetWrapNotesAt(), 120);
    EXPECT_FALSE(GetRetainNoteFormatting());
    EXPECT_FALSE(GetWrapNotesEnabled());
    EXPECT_TRUE(GetUseFlatDirectoryStructure());
    EXPECT_FALSE(e.IncludeDescendentChart);
    EXPECT_TRUE(e.SeparateDescendentChart);
    EXPECT_FALSE(e.IncludeAncestorChart);
    EXPECT_TRUE(e.SeparateAncestorChart);
    EXPECT_TRUE(e.IncludeNotes);
    EXPECT_EQ(e.Folder, "/srv/site");
    EXPECT_EQ(e.NumAncestorGenerations, 12);
    EXPECT_EQ(e.NumDescendentGenerations, 7);
    EXPECT_EQ(e.AncestorIndent, 3u);
    EXPECT_EQ(e.DescendentIndent, 4u);
    EXPECT_EQ(GetIndexBlockSize(), 30);
    EXPECT_EQ(GetIndexBlocksPerFile(), 2);
    EXPECT_EQ(GetIndividualsPerFile(), 1);
    EXPECT_TRUE(e.IncludeStyleSheetRef);
    EXPECT_EQ(e.StyleSheetName, "style.css");
    EXPECT_EQ(e.EMailAddress, "me@example.org@&#64");
    EXPECT_EQ(e.HomePage, "http://example.org/");
    EXPECT_TRUE(window.OpenInBrowser);
}

// The three partition counts are raised to at least 1, and a non-number such as "none" also gives
// 1. Negative indents become 0. WrapNotesAt=-1 comes out as 65535, the value -1 takes in the
// 16-bit unsigned type the guard stores it in.
TEST_F(WindowSettingsTest, ClampsHandEditedCountsAndIndents) {
    const WindowSettings window = Load(
        "[OUTPUT]\nIndexBlockSize=0\nIndexBlocksPerFile=-3\nIndividualsPerFile=none\n"
        "AncestorIndent=-2\nDescendentIndent=-1\nWrapNotesAt=-1\n");
    EXPECT_EQ(GetIndexBlockSize(), 1);
    EXPECT_EQ(GetIndexBlocksPerFile(), 1);
    EXPECT_EQ(GetIndividualsPerFile(), 1);
    EXPECT_EQ(window.Export.AncestorIndent, 0u);
    EXPECT_EQ(window.Export.DescendentIndent, 0u);
    EXPECT_EQ(GetWrapNotesAt(), 65535);
}

// LivingPeople defaults to 0 and is held to 0 through 2. LivingYears defaults to 100 and is held
// to 1 through 999. For example, 7 gives 2, -1 gives 0, 0 gives 1 and 5000 gives 999. Section and
// key names match regardless of case.
TEST_F(WindowSettingsTest, PrivacyOfLivingPeopleLoadsWithinItsRange) {
    const struct {
        const char* section;
        int livingPeople;
        int livingYears;
    } cases[] = {
        {"", 0, 100},
        {"[PRIVACY]\nLivingPeople=1\nLivingYears=90\n", 1, 90},
        {"[privacy]\nlivingpeople=2\n", 2, 100},
        {"[PRIVACY]\nLivingPeople=7\nLivingYears=0\n", 2, 1},
        {"[PRIVACY]\nLivingPeople=-1\nLivingYears=5000\n", 0, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const WindowSettings window = Load(c.section);
        EXPECT_EQ(window.Export.LivingPeople, c.livingPeople);
        EXPECT_EQ(window.Export.LivingYears, c.livingYears);
    }
}

// An empty Folder value is treated like a missing one, so both loads take the default built from
// USERPROFILE.
TEST_F(WindowSettingsTest, EmptyFolderTakesDefaultFromEnvironment) {
    environment_ = testing::FakeEnvironment({{"USERPROFILE", "/u"}, {"HOME", "/home/me"}});
    EXPECT_EQ(Load("[OUTPUT]\nFolder=\n").Export.Folder, "/u/Documents/Tavorin/html");
    EXPECT_EQ(Load("").Export.Folder, "/u/Documents/Tavorin/html");
}

// SaveOptions writes its sections after the marker in a fixed order. It writes every event flag in
// the order kEventFlags lists them, and values absent from the loaded text are saved as their
// defaults. The email address is saved in its decoded form. SaveOptions also applies the passed
// event selection to the program-wide flags.
TEST_F(WindowSettingsTest, SavesOptionsInOrderAndSetsFlags) {
    testing::ScratchFolder scratch;
    SettingsStoreOptions options;
    options.environment = testing::FakeEnvironment({{"HOME", scratch.path().string()}});
    options.olderLocation = scratch.path() / "none.ini";
    SettingsStore store(options);

    WindowSettings window = Load("[LINKS]\nEMailAddress=me&#64;example.org\n");
    window.Export.Folder = "/srv/site";
    window.OpenInBrowser = true;
    SetIndexFieldSeparator(";");
    EventSelectionValues events = GetEventSelection();
    events[static_cast<int>(EventFlag::Birt)] = false;

    ASSERT_TRUE(SaveOptions(store, window, events));
    EXPECT_FALSE(IsBirtEnabled());
    std::string expected = "[CONTROL]\nMIGRATED=1\n[GEDCOM_EVENTS]\n";
    for (const EventFlagInfo& info : kEventFlags) {
        expected += std::string(info.key) + (info.key == "Birt" ? "=0\n" : "=1\n");
    }
    expected +=
        "[OUTPUT]\nUseFlatDirectoryStructure=0\n"
        "Folder=/srv/site\nNumAncestorGenerations=4\nDescendentIndent=6\nAncestorIndent=8\n"
        "NumDescendentGenerations=3\nIndexBlockSize=15\nIndexBlocksPerFile=5\n"
        "IndividualsPerFile=20\nBundledStyle=0\nSearchPage=0\nWrapNotesEnabled=1\n"
        "RetainNoteFormatting=1\nWrapNotesAt=80\n"
        "IncludeNotes=0\nIncludeDescendentChart=1\nSeparateDescendentChart=0\n"
        "IncludeAncestorChart=1\nSeparateAncestorChart=0\n"
        "[INDEX_FILE]\nIndexRequired=0\nIndexIncludesGedcomId=0\nIndexFieldSeparator=;\n"
        "IncludePlaceOfBirthInIndex=0\n"
        "[LINKS]\nEMailAddress=me@example.org\nHomePage=\nIncludeStyleSheetRef=0\n"
        "StyleSheetName=\n"
        "[ACTIONS]\nOpenInBrowser=1\n"
        "[PRIVACY]\nLivingPeople=0\nLivingYears=100\n";
    EXPECT_EQ(testing::ReadFile(store.Path()), expected);

    // What was saved loads back to the same values.
    const WindowSettings reloaded = LoadSettings(store);
    EXPECT_EQ(reloaded.Export.Folder, "/srv/site");
    EXPECT_EQ(reloaded.Export.EMailAddress, "me@example.org");
    EXPECT_TRUE(reloaded.OpenInBrowser);
    EXPECT_EQ(GetIndexFieldSeparator(), ";");
    EXPECT_FALSE(IsBirtEnabled());
}

// The store's own first-run write also goes through the failing hook, so no settings file ever
// exists. SaveOptions still applies the event selection before reporting the failed save.
TEST_F(WindowSettingsTest, FailedSaveStillSetsFlagsAndReportsFile) {
    testing::ScratchFolder scratch;
    SettingsStoreOptions options;
    options.environment = testing::FakeEnvironment({{"HOME", scratch.path().string()}});
    options.olderLocation = scratch.path() / "none.ini";
    options.beforeRename = [] { return false; };
    SettingsStore store(options);

    EventSelectionValues events = GetEventSelection();
    events[static_cast<int>(EventFlag::Slgs)] = false;
    EXPECT_FALSE(SaveOptions(store, WindowSettings{}, events));
    EXPECT_EQ(store.LastError(),
              store.Path().string() + ": write interrupted before the file was replaced");
    EXPECT_FALSE(IsSlgsEnabled());
    EXPECT_FALSE(std::filesystem::exists(store.Path()));
}

// An override names a key without a section and is matched ignoring case. Its value is parsed as a
// file value would be. The 0 replaces the file's 50 and is then raised to 1. Spaces around "=" are
// trimmed, while the spaces inside the quoted Folder are kept. Switching off MarrCens leaves Cens
// on.
TEST_F(WindowSettingsTest, OverridesActAsIfReadFromFile) {
    IniFile file("[OUTPUT]\nIndividualsPerFile=50\n");
    std::string error;
    const std::string_view overrides[] = {
        "individualsperfile=0", "IndexBlockSize = 12abc",  "marrcens=0",
        "EMailAddress=a&#64;b", "Folder= \" /my site \" ", "IndexFieldSeparator=\"|\"",
    };
    for (std::string_view assignment : overrides) {
        EXPECT_TRUE(ApplySettingOverride(file, assignment, error)) << assignment << ": " << error;
    }
    const WindowSettings window = LoadSettings(file, environment_);
    EXPECT_EQ(GetIndividualsPerFile(), 1);
    EXPECT_EQ(GetIndexBlockSize(), 12);
    EXPECT_FALSE(IsMarrCensEnabled());
    EXPECT_TRUE(IsCensEnabled());
    EXPECT_EQ(window.Export.EMailAddress, "a@b");
    EXPECT_EQ(window.Export.Folder, " /my site ");
    EXPECT_EQ(GetIndexFieldSeparator(), "|");

    // A key that is not in the known-key table and an assignment with no "=" both fail, and each
    // leaves its message in error.
    EXPECT_FALSE(ApplySettingOverride(file, "Colour=red", error));
    EXPECT_EQ(error, "Unknown setting: Colour");
    EXPECT_FALSE(ApplySettingOverride(file, "IncludeNotes", error));
    EXPECT_EQ(error, "Setting override without \"=\": IncludeNotes");
}

// An override value is cut exactly as a value read from the file would be. The 500-character
// HomePage keeps 299 characters, and Birt loses its final 1 and reads as off.
TEST_F(WindowSettingsTest, OverrideValueIsCutAtItsBufferLikeAFileValue) {
    IniFile file;
    std::string error;
    ASSERT_TRUE(ApplySettingOverride(file, "HomePage=" + std::string(500, 'h'), error));
    ASSERT_TRUE(ApplySettingOverride(file, "Birt=0000000001", error));
    const WindowSettings window = LoadSettings(file, environment_);
    EXPECT_EQ(window.Export.HomePage, std::string(299, 'h'));
    EXPECT_FALSE(IsBirtEnabled());
}

// Each known key, looked up by its own name, returns an entry in the same section. Lookup ignores
// case, as the mixed-case names show, and an unknown name returns nullptr.
TEST(SettingKeys, EveryKeyIsKnownOnceWithItsSection) {
    const std::vector<SettingKey>& keys = KnownSettingKeys();
    EXPECT_EQ(keys.size(), 34u + 42u);
    for (const SettingKey& key : keys) {
        const SettingKey* found = FindSettingKey(key.key);
        ASSERT_NE(found, nullptr) << key.key;
        EXPECT_EQ(found->section, key.section) << key.key;
    }
    EXPECT_EQ(FindSettingKey("importdir")->bufferSize, 1000u);
    EXPECT_EQ(FindSettingKey("EVENFAM")->section, "GEDCOM_EVENTS");
    EXPECT_EQ(FindSettingKey("livingpeople")->section, "PRIVACY");
    EXPECT_EQ(FindSettingKey("Nothing"), nullptr);
}

}  // namespace
}  // namespace tavorin
