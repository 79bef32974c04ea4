/*
 * Tests for the settings store. They cover finding the settings folder from environment variables,
 * the first run, migrating keys from an older file, reading and writing keys regardless of case,
 * and rewriting only the changed line. They also cover saves that are stopped or refused, and
 * writing through a symbolic link. Each fixture test works in its own scratch folder. Only HOME is
 * set there, so the store resolves to HOME/.config/Tavorin/Tavorin.ini, and the older file sits at
 * a separate path that exists only when a test writes it.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include "settings/window_settings.h"
#include "settings_test_support.h"

namespace tavorin {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// The cases show the lookup order for the settings folder. A non-empty LOCALAPPDATA comes first;
// an empty one counts as unset, which is why the second case falls through to USERPROFILE. Next
// come XDG_CONFIG_HOME and then HOME/.config. The output folder follows its own order:
// USERPROFILE, else HOME. For example, case three has no USERPROFILE, so its output folder is
// "/h/Documents/Tavorin/html" even though its settings folder is "/x/Tavorin".
TEST(SettingsStore, FindsFolderFromEnvironment) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::string folder;
        std::string outputFolder;
    };
    const Case cases[] = {
        {{{"LOCALAPPDATA", "/l"}, {"USERPROFILE", "/u"}, {"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}},
         "/l/Tavorin",
         "/u/Documents/Tavorin/html"},
        {{{"LOCALAPPDATA", ""}, {"USERPROFILE", "/u"}, {"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}},
         "/u/Tavorin",
         "/u/Documents/Tavorin/html"},
        {{{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}}, "/x/Tavorin", "/h/Documents/Tavorin/html"},
        {{{"HOME", "/h"}}, "/h/.config/Tavorin", "/h/Documents/Tavorin/html"},
    };
    for (const Case& c : cases) {
        const EnvironmentLookup environment = testing::FakeEnvironment(c.variables);
        EXPECT_EQ(SettingsFolder(environment), c.folder);
        EXPECT_EQ(SettingsFilePath(environment), c.folder + "/Tavorin.ini");
        EXPECT_EQ(DefaultOutputFolder(environment), c.outputFolder);
    }
}

// Each test gets a fresh scratch folder. The guard puts back the program-wide values that loading
// or SetEventEnabled change, so later tests start from the same values.
class SettingsStoreTest : public ::testing::Test {
  protected:
    std::filesystem::path Home() const { return scratch_.path() / "home"; }
    std::filesystem::path IniPath() const { return Home() / ".config/Tavorin/Tavorin.ini"; }
    std::filesystem::path OlderPath() const { return scratch_.path() / "etc/Tavorin.ini"; }

    SettingsStoreOptions Options() const {
        SettingsStoreOptions options;
        options.environment = testing::FakeEnvironment({{"HOME", Home().string()}});
        options.olderLocation = OlderPath();
        return options;
    }

    testing::ScratchFolder scratch_;
    testing::ProgramWideValuesGuard guard_;
};

// With no settings file present, the constructor creates the folder and writes nothing but the
// migration marker. Every later value comes from the defaults, not from the file.
TEST_F(SettingsStoreTest, FirstRunWritesOnlyMigratedAndEveryValueTakesItsDefault) {
    SettingsStore store(Options());
    EXPECT_EQ(store.Path(), IniPath());
    EXPECT_TRUE(std::filesystem::is_directory(Home() / ".config/Tavorin"));
    EXPECT_EQ(ReadFile(IniPath()), "[CONTROL]\nMIGRATED=1\n");
    EXPECT_EQ(store.LastError(), "");

    // Birt is switched off first to show that loading with no GEDCOM_EVENTS section turns every
    // event flag back on, which the loop below checks.
    SetEventEnabled(EventFlag::Birt, false);
    const WindowSettings window = LoadSettings(store);
    const ExportOptions& e = window.Export;
    EXPECT_EQ(window.ToolTipEnable, 1);
    EXPECT_FALSE(window.OpenInBrowser);
    EXPECT_TRUE(e.IncludeDescendentChart);
    EXPECT_FALSE(e.SeparateDescendentChart);
    EXPECT_EQ(e.NumDescendentGenerations, 3);
    EXPECT_TRUE(e.IncludeAncestorChart);
    EXPECT_FALSE(e.SeparateAncestorChart);
    EXPECT_EQ(e.NumAncestorGenerations, 4);
    EXPECT_FALSE(e.IncludeNotes);
    EXPECT_EQ(e.Folder, Home().string() + "/Documents/Tavorin/html");
    EXPECT_EQ(e.HomePage, "");
    EXPECT_EQ(e.EMailAddress, "");
    EXPECT_FALSE(e.IncludeStyleSheetRef);
    EXPECT_EQ(e.StyleSheetName, "");
    EXPECT_EQ(e.AncestorIndent, 8u);
    EXPECT_EQ(e.DescendentIndent, 6u);
    EXPECT_FALSE(e.IncludePlaceOfBirthInIndex);
    EXPECT_EQ(GetWrapNotesAt(), 80);
    EXPECT_TRUE(GetRetainNoteFormatting());
    EXPECT_TRUE(GetWrapNotesEnabled());
    EXPECT_FALSE(GetUseFlatDirectoryStructure());
    EXPECT_EQ(GetIndexBlockSize(), 15);
    EXPECT_EQ(GetIndexBlocksPerFile(), 5);
    EXPECT_EQ(GetIndividualsPerFile(), 20);
    EXPECT_EQ(GetIndexRequired(), 0);
    EXPECT_EQ(GetIndexIncludesGedcomId(), 0);
    EXPECT_EQ(GetIndexFieldSeparator(), ",");
    for (int index = 0; index < kEventFlagCount; ++index) {
        EXPECT_TRUE(IsEventEnabled(index)) << kEventFlags[index].key;
    }
    EXPECT_EQ(store.ReadSetting(ini::kImportDir), "\\");

    // Loading wrote nothing: the default folder is not stored.
    EXPECT_EQ(ReadFile(IniPath()), "[CONTROL]\nMIGRATED=1\n");
}

// Only keys the new file lacks are copied. Folder keeps /new/site, and UnknownKey is not copied.
// IndividualsPerFile joins the existing OUTPUT section. The marker section comes after it, and
// sections missing from the new file are appended after the marker.
TEST_F(SettingsStoreTest, MigrationCopiesOnlyKeysTheFileLacks) {
    WriteFile(OlderPath(),
              "[OUTPUT]\n"
              "Folder=/old/site\n"
              "IndividualsPerFile=50\n"
              "UnknownKey=not carried\n"
              "[GEDCOM_EVENTS]\n"
              "Name=0\n"
              "[LINKS]\n"
              "HomePage=http://old.example/\n");
    WriteFile(IniPath(),
              "[OUTPUT]\n"
              "Folder=/new/site\n");

    SettingsStore store(Options());
    EXPECT_EQ(ReadFile(IniPath()),
              "[OUTPUT]\n"
              "Folder=/new/site\n"
              "IndividualsPerFile=50\n"
              "[CONTROL]\n"
              "MIGRATED=1\n"
              "[GEDCOM_EVENTS]\n"
              "Name=0\n"
              "[LINKS]\n"
              "HomePage=http://old.example/\n");
}

// A file whose MIGRATED value starts with 1 is left byte for byte, even though the older file has
// a Folder it lacks. With MIGRATED=0 the marker is flipped in place and the missing Folder is
// added. IncludeNotes keeps the new file's 0 over the older 1.
TEST_F(SettingsStoreTest, MigratesAgainOnlyWhenMigratedStartsWithZero) {
    WriteFile(OlderPath(), "[OUTPUT]\nFolder=/old/site\nIncludeNotes=1\n");
    const std::string migratedBefore = "[CONTROL]\nMIGRATED=1\n[OUTPUT]\nIncludeNotes=0\n";
    WriteFile(IniPath(), migratedBefore);
    { SettingsStore store(Options()); }
    EXPECT_EQ(ReadFile(IniPath()), migratedBefore);

    WriteFile(IniPath(), "[CONTROL]\nMIGRATED=0\n[OUTPUT]\nIncludeNotes=0\n");
    { SettingsStore store(Options()); }
    EXPECT_EQ(ReadFile(IniPath()),
              "[CONTROL]\nMIGRATED=1\n[OUTPUT]\nIncludeNotes=0\nFolder=/old/site\n");
}

// MigrateKey reports success even when it copies nothing: HomePage already exists, and
// StyleSheetName is absent from the older file. Section and key are matched ignoring case, and the
// added line uses the spelling that was passed in.
TEST_F(SettingsStoreTest, MigrateKeyNeverOverwrites) {
    WriteFile(OlderPath(), "[LINKS]\nHomePage=old\nEMailAddress=old@example.org\n");
    WriteFile(IniPath(), "[CONTROL]\nMIGRATED=1\n[LINKS]\nHomePage=new\n");
    SettingsStore store(Options());
    EXPECT_TRUE(store.MigrateKey("LINKS", "HomePage"));
    EXPECT_TRUE(store.MigrateKey("LINKS", "StyleSheetName"));
    EXPECT_EQ(ReadFile(IniPath()), "[CONTROL]\nMIGRATED=1\n[LINKS]\nHomePage=new\n");
    EXPECT_TRUE(store.MigrateKey("links", "emailaddress"));
    EXPECT_EQ(ReadFile(IniPath()),
              "[CONTROL]\nMIGRATED=1\n[LINKS]\nHomePage=new\nemailaddress=old@example.org\n");
}

// The second write, given in a different case, replaces the value of the existing line. The line
// keeps the section and key spelling of the first write.
TEST_F(SettingsStoreTest, ReadsAndWritesKeysWithoutRegardToCase) {
    SettingsStore store(Options());
    EXPECT_TRUE(store.WriteSetting(ini::kOpenInBrowser, "1"));
    EXPECT_EQ(store.ReadSetting("actions", "OPENINBROWSER", "0", 300), "1");
    EXPECT_TRUE(store.WriteSetting("Actions", "openinbrowser", "0"));
    EXPECT_EQ(ReadFile(IniPath()), "[CONTROL]\nMIGRATED=1\n[ACTIONS]\nOpenInBrowser=0\n");
}

// The hand-edited file has CRLF line ends, a comment, padded and quoted values, a trailing comment
// and a blank line. Only the IncludeNotes line changes, and the file keeps its permission bits
// after the save.
TEST_F(SettingsStoreTest, WriteReplacingKeyKeepsRestOfFileByteForByte) {
    const std::string head = "; my notes\r\n[OUTPUT]\r\n  Folder = \"/a b\"  \r\n";
    const std::string tail = "IndexBlockSize=15 ; hand edited\r\n\r\n[CONTROL]\r\nMIGRATED=1\r\n";
    WriteFile(IniPath(), head + "IncludeNotes=0\r\n" + tail);
    using std::filesystem::perms;
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(IniPath(), mode);
    SettingsStore store(Options());
    EXPECT_TRUE(store.WriteSetting("OUTPUT", "IncludeNotes", "1"));
    EXPECT_EQ(ReadFile(IniPath()), head + "IncludeNotes=1\r\n" + tail);
    EXPECT_EQ(std::filesystem::status(IniPath()).permissions(), mode);
}

// A beforeRename hook that returns false stops the save just before the new file would replace the
// old one. The error names the path, the old bytes remain, and the single folder entry shows that
// no temporary file is left behind.
TEST_F(SettingsStoreTest, InterruptedWriteLeavesOldFileIntact) {
    const std::string before = "[CONTROL]\nMIGRATED=1\n[OUTPUT]\nFolder=/site\n";
    WriteFile(IniPath(), before);
    SettingsStoreOptions options = Options();
    options.beforeRename = [] { return false; };
    SettingsStore store(std::move(options));

    EXPECT_FALSE(store.WriteSetting("OUTPUT", "Folder", "/elsewhere"));
    EXPECT_EQ(store.LastError(),
              IniPath().string() + ": write interrupted before the file was replaced");
    EXPECT_EQ(ReadFile(IniPath()), before);
    // No temporary file is left next to it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(IniPath().parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// A directory at the file's path makes the constructor report the error. Every later write is
// refused with the same message, and the directory's contents stay untouched.
TEST_F(SettingsStoreTest, UnreadableFileIsNeverReplaced) {
    // A folder where the file should be cannot be read, whoever runs the test.
    std::filesystem::create_directories(IniPath());
    WriteFile(IniPath() / "keep", "data");
    SettingsStore store(Options());
    EXPECT_EQ(store.LastError(), IniPath().string() + ": Is a directory");
    EXPECT_FALSE(store.WriteSetting("OUTPUT", "Folder", "/x"));
    EXPECT_EQ(store.LastError(), IniPath().string() + ": Is a directory");
    EXPECT_EQ(ReadFile(IniPath() / "keep"), "data");
}

// The save updates the file the link points to, and the link itself stays a symbolic link rather
// than being replaced by a regular file.
TEST_F(SettingsStoreTest, WritingThroughSymbolicLinkKeepsTheLink) {
    const std::filesystem::path real = scratch_.path() / "dotfiles/Tavorin.ini";
    WriteFile(real, "[CONTROL]\nMIGRATED=1\n");
    std::filesystem::create_directories(IniPath().parent_path());
    std::filesystem::create_symlink(real, IniPath());
    SettingsStore store(Options());
    EXPECT_TRUE(store.WriteSetting("ACTIONS", "OpenInBrowser", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(IniPath()));
    EXPECT_EQ(ReadFile(real), "[CONTROL]\nMIGRATED=1\n[ACTIONS]\nOpenInBrowser=1\n");
}

}  // namespace
}  // namespace tavorin
