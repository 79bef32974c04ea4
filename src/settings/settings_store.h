#pragma once

// The per-user settings file and the two plain operations on it: read a key, write a key.
// Nothing is cached: every read reads the file and every write replaces it atomically, so the
// file is the only copy of a setting. One store serves the whole process, made at program start
// before any window; it is used from the user-interface thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "settings/setting_keys.h"

namespace tavorin {

// The value of an environment variable; empty when unset.
using EnvironmentLookup = std::function<std::string(std::string_view name)>;

// The process environment. HOME, when unset or empty, is the user's home folder from the
// password database.
EnvironmentLookup ProcessEnvironment();

// The settings folder: LOCALAPPDATA, else USERPROFILE, else XDG_CONFIG_HOME, else HOME +
// "/.config" (an empty variable counts as unset), followed by "/Tavorin".
std::filesystem::path SettingsFolder(const EnvironmentLookup& environment);

// The settings file: SettingsFolder + "/Tavorin.ini".
std::filesystem::path SettingsFilePath(const EnvironmentLookup& environment);

// The export folder used when none is stored: (USERPROFILE, else HOME) +
// "/Documents/Tavorin/html".
std::string DefaultOutputFolder(const EnvironmentLookup& environment);

inline constexpr std::string_view kOlderSettingsLocation = "/etc/Tavorin.ini";

struct SettingsStoreOptions {
    EnvironmentLookup environment = ProcessEnvironment();
    // The file that older versions kept their settings in; read only by the migration.
    std::filesystem::path olderLocation{kOlderSettingsLocation};
    // Passed to every atomic write (tests simulate an interrupted write with it).
    BeforeRenameHook beforeRename;
};

class SettingsStore {
  public:
    // The default for a key that must be told apart from every stored value.
    static constexpr std::string_view kNoEntry = "{{{{NOENTRY}}}}";

    // Finds the settings file and, when CONTROL/MIGRATED is absent or starts with "0", carries
    // the settings of the older location over once: the folder is made, MIGRATED becomes "1",
    // and every key the file lacks but the older file has is copied, all in one write. A failed
    // migration leaves the file as it was and its message in LastError().
    explicit SettingsStore(SettingsStoreOptions options = {});

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& Path() const { return path_; }
    const EnvironmentLookup& Environment() const { return options_.environment; }

    // The key's value, or `defaultValue` when the file or the key is missing (or the file
    // cannot be read), cut to `bufferSize` - 1 bytes.
    std::string ReadSetting(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t bufferSize) const;
    // The same for a key of the key table, with its own default and buffer.
    std::string ReadSetting(const SettingKey& key) const;

    // The whole file as it is now; empty when missing or unreadable.
    IniFile ReadAll() const;

    // Writes or replaces one key. Returns false, with the reason in LastError(), when the file
    // could not be replaced; the file is then unchanged.
    bool WriteSetting(std::string_view section, std::string_view key, std::string_view value);
    // The same for a key of the key table (ToolTipEnable, OpenInBrowser, ImportDir, ...).
    bool WriteSetting(const SettingKey& key, std::string_view value);

    // Reads the file once, lets `edit` change it, and replaces the file once: several keys are
    // saved together or not at all. An existing file that cannot be read is never replaced.
    bool Update(const std::function<void(IniFile&)>& edit);

    // Copies `key` from the older location when this file lacks it; never overwrites.
    bool MigrateKey(std::string_view section, std::string_view key);

    // The message of the last failed write or migration, naming the file and the problem.
    const std::string& LastError() const { return lastError_; }

  private:
    void MigrateIfNeeded();

    SettingsStoreOptions options_;
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::string lastError_;
};

// Copies into `file` every key of the migration list that `file` lacks and `older` has, in the
// order of the list, and sets CONTROL/MIGRATED to "1".
void MigrateSettings(IniFile& file, const IniFile& older);

}  // namespace tavorin
