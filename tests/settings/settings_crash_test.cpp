// The settings file against a writer that dies: a process killed in the middle of saving leaves
// the old or the new file, whole; and a second program reading the settings while the first
// saves them never sees a torn file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../support/file_size_limit.h"
#include "settings/ini_file.h"
#include "settings/settings_store.h"
#include "settings_test_support.h"

namespace tavorin {
namespace {

// Enough keys that writing the file takes a while, so that kills land inside writes.
constexpr int kKeys = 500;

SettingsStoreOptions StoreOptions(const std::filesystem::path& folder) {
    SettingsStoreOptions options;
    options.environment = testing::FakeEnvironment({{"LOCALAPPDATA", folder.string()}});
    options.olderLocation = folder / "no-older-settings.ini";
    return options;
}

// Writes every key with the value of `version`, all in one save.
bool SaveVersion(SettingsStore& store, int version) {
    const std::string value = "version " + std::to_string(version) + " of the settings";
    return store.Update([&value](IniFile& file) {
        for (int key = 0; key < kKeys; ++key) {
            file.Set("CRASH_TEST", "Key" + std::to_string(key), value);
        }
    });
}

// The version that every key of `file` holds, or nullopt when the keys disagree or some are
// missing, as they would in a torn file.
std::optional<std::string> WholeVersion(const IniFile& file) {
    std::optional<std::string> version;
    for (int key = 0; key < kKeys; ++key) {
        const auto value = file.Find("CRASH_TEST", "Key" + std::to_string(key));
        if (!value || (version && *version != *value)) {
            return std::nullopt;
        }
        version = std::string(*value);
    }
    return version;
}

// A child process that saves versions 1, 2, 3, ... until it is killed.
pid_t StartWriter(const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        SettingsStore store(StoreOptions(folder));
        for (int version = 1;; ++version) {
            if (!SaveVersion(store, version)) {
                ::_exit(1);
            }
        }
    }
    return child;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Killed, not ended by a failed save.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own, status " << status;
}

TEST(SettingsCrash, FileSurvivesAWriterKilledInTheMiddleOfASave) {
    testing::ScratchFolder folder;
    SettingsStore store(StoreOptions(folder.path()));
    ASSERT_TRUE(SaveVersion(store, 0)) << store.LastError();

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t writer = StartWriter(folder.path());
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        Kill(writer);

        IniFile file;
        const IniReadResult read = ReadIniFile(store.Path(), file);
        ASSERT_EQ(read.status, IniReadStatus::Loaded) << read.message;
        EXPECT_TRUE(WholeVersion(file).has_value()) << "torn settings file after a kill";
    }
    // The survivor is still a settings file the program can change.
    ASSERT_TRUE(SaveVersion(store, 99)) << store.LastError();
    EXPECT_EQ(store.ReadSetting("CRASH_TEST", "Key499", "", 100), "version 99 of the settings");
}

TEST(SettingsCrash, ReaderWhileAnotherProgramSavesNeverSeesATornFile) {
    testing::ScratchFolder folder;
    SettingsStore store(StoreOptions(folder.path()));
    ASSERT_TRUE(SaveVersion(store, 0)) << store.LastError();

    const pid_t writer = StartWriter(folder.path());
    ASSERT_GT(writer, 0);
    int reads = 0;
    int torn = 0;
    std::string lastVersion;
    int versionsSeen = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<std::string> version = WholeVersion(store.ReadAll());
        ++reads;
        if (!version) {
            ++torn;
        } else if (*version != lastVersion) {
            lastVersion = *version;
            ++versionsSeen;
        }
    }
    Kill(writer);
    EXPECT_EQ(torn, 0) << "torn files in " << reads << " reads";
    // The reads overlapped the saves: the reader saw the file change.
    EXPECT_GT(versionsSeen, 1) << reads << " reads";
}

// A disk too full for the new settings: the save fails with the reason, and the old file stays
// whole, with no temporary file left beside it.
TEST(SettingsCrash, FullDiskKeepsTheOldFile) {
    testing::ScratchFolder folder;
    SettingsStore store(StoreOptions(folder.path()));
    ASSERT_TRUE(SaveVersion(store, 0)) << store.LastError();
    const std::string before = testing::ReadFile(store.Path());
    bool saved = true;
    {
        testing::FileSizeLimit fullDisk(before.size() / 2);
        saved = SaveVersion(store, 1);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(store.LastError(), store.Path().string() + ": File too large");
    EXPECT_EQ(testing::ReadFile(store.Path()), before);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(store.Path().parent_path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"Tavorin.ini"});
}

}  // namespace
}  // namespace tavorin
