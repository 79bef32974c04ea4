/*
 * Finds the per-user settings file through environment variables, reads it, replaces it, and
 * carries keys over from an older settings file. Paths come from an EnvironmentLookup, so tests
 * can supply their own variables instead of the process's. Every write goes through Update, which
 * reads the whole file, applies an edit, and writes only when the text changed. The constructor
 * runs the migration through that same path, so a migration is a single atomic write. Reads go to
 * disk on each call, and kNoEntry serves as a default that tells a missing key apart from a stored
 * one.
 */
#include "settings/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "settings/event_selection.h"

namespace tavorin {

namespace {

// Returns the first variable in the given order whose value is non-empty. It returns empty when
// every name is unset or empty, and callers use that to fall back further.
std::string FirstSet(const EnvironmentLookup& environment,
                     std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        std::string value = environment(name);
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

std::string HomeFromPasswordDatabase() {
    // sysconf returns -1 when the system sets no limit, so a fixed buffer size is used in that
    // case.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // Success needs a zero return and a non-null result as well, because getpwuid_r returns 0 with
    // a null result when no entry matches the user.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
        result != nullptr && result->pw_dir != nullptr) {
        return result->pw_dir;
    }
    // Returning an empty string makes HOME look unset to every caller.
    return {};
}

// The keys the migration carries over, in the order it copies them.
std::vector<SettingKey> MigrationKeys() {
    std::vector<SettingKey> keys;
    // The event flag keys come first, one for each index from 0 to kEventFlagCount - 1, ahead of
    // the fixed list.
    for (int index = 0; index < kEventFlagCount; ++index) {
        keys.push_back(EventSettingKey(index));
    }
    using namespace ini;
    for (const SettingKey& key : {
             kToolTipEnable,
             kImportDir,
             kUseFlatDirectoryStructure,
             kUseUtf8CharacterEncoding,
             kIndexRequired,
             kIndexIncludesGedcomId,
             kIndexFieldSeparator,
             kFolder,
             kEMailAddress,
             kHomePage,
             kNumAncestorGenerations,
             kDescendentIndent,
             kAncestorIndent,
             kNumDescendentGenerations,
             kIndexBlockSize,
             kIndexBlocksPerFile,
             kIndividualsPerFile,
             kIncludePlaceOfBirthInIndex,
             kOpenInBrowser,
             kIncludeStyleSheetRef,
             kStyleSheetName,
             kWrapNotesEnabled,
             kRetainNoteFormatting,
             kWrapNotesAt,
             kIncludeNotes,
             kIncludeDescendentChart,
             kSeparateDescendentChart,
             kIncludeAncestorChart,
             kSeparateAncestorChart,
             kOpenInBrowser,
         }) {
        keys.push_back(key);
    }
    return keys;
}

// Every read during the migration uses this one buffer size, whatever each key's own buffer is.
constexpr std::size_t kMigrationBuffer = 2000;

void MigrateOneKey(IniFile& file, const IniFile& older, std::string_view section,
                   std::string_view key) {
    const std::string_view noEntry = SettingsStore::kNoEntry;
    // kNoEntry is the default here, so any stored value counts as present and is never
    // overwritten, even an empty one.
    if (ReadSetting(file, section, key, noEntry, kMigrationBuffer) != noEntry) {
        return;
    }
    const std::string value = ReadSetting(older, section, key, noEntry, kMigrationBuffer);
    // A key the older file also lacks stays absent; no default is written for it.
    if (value != noEntry) {
        file.Set(section, key, value);
    }
}

IniFile ReadOlderFile(const std::filesystem::path& path) {
    // An older file that is missing or unreadable simply has nothing to carry over.
    IniFile older;
    ReadIniFile(path, older);
    return older;
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    // The lambda captures nothing, so each call reads the environment as it is at that moment.
    return [](std::string_view name) -> std::string {
        const char* value = std::getenv(std::string(name).c_str());
        // An empty variable counts as unset, the same as in FirstSet.
        if (value != nullptr && *value != '\0') {
            return value;
        }
        // Only HOME falls back to the password database; any other unset name gives an empty
        // string.
        return name == "HOME" ? HomeFromPasswordDatabase() : std::string();
    };
}

std::filesystem::path SettingsFolder(const EnvironmentLookup& environment) {
    // Example: with LOCALAPPDATA unset, USERPROFILE empty and XDG_CONFIG_HOME "/x", base is "/x"
    // and the folder is "/x/Tavorin".
    std::string base = FirstSet(environment, {"LOCALAPPDATA", "USERPROFILE", "XDG_CONFIG_HOME"});
    if (base.empty()) {
        // With HOME "/home/u", base becomes "/home/u/.config" and the folder becomes
        // "/home/u/.config/Tavorin".
        base = environment("HOME") + "/.config";
    }
    return std::filesystem::path(base) / "Tavorin";
}

std::filesystem::path SettingsFilePath(const EnvironmentLookup& environment) {
    return SettingsFolder(environment) / "Tavorin.ini";
}

std::string DefaultOutputFolder(const EnvironmentLookup& environment) {
    // USERPROFILE wins over HOME. With only HOME "/home/u" set, the result is
    // "/home/u/Documents/Tavorin/html"; it is built as a plain string, not as a path.
    return FirstSet(environment, {"USERPROFILE", "HOME"}) + "/Documents/Tavorin/html";
}

void MigrateSettings(IniFile& file, const IniFile& older) {
    // MIGRATED is set in the same edit that copies the keys, so one write does both. A failed
    // write leaves the file unmarked, and the migration runs again at the next start.
    file.Set(ini::kMigrated.section, ini::kMigrated.key, "1");
    for (const SettingKey& key : MigrationKeys()) {
        MigrateOneKey(file, older, key.section, key.key);
    }
}

// Members are initialized in declaration order, so options_ has already been moved in when folder_
// and path_ read options_.environment.
SettingsStore::SettingsStore(SettingsStoreOptions options)
    : options_(std::move(options)),
      folder_(SettingsFolder(options_.environment)),
      path_(SettingsFilePath(options_.environment)) {
    // A failed migration does not throw here; its message stays in lastError_.
    MigrateIfNeeded();
}

void SettingsStore::MigrateIfNeeded() {
    const std::string migrated = ReadSetting(ini::kMigrated);
    // Only a value whose first character is '0' starts the migration; an empty value or any other
    // first character returns. An absent key reads as kMigrated's default.
    if (migrated.empty() || migrated.front() != '0') {
        return;
    }
    // The older file is read once, before Update, and the edit captures it by reference.
    const IniFile older = ReadOlderFile(options_.olderLocation);
    Update([&](IniFile& file) { MigrateSettings(file, older); });
}

std::string SettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                       std::string_view defaultValue,
                                       std::size_t bufferSize) const {
    // Each call loads the whole file again, because nothing is cached.
    return tavorin::ReadSetting(ReadAll(), section, key, defaultValue, bufferSize);
}

std::string SettingsStore::ReadSetting(const SettingKey& key) const {
    return ReadSetting(key.section, key.key, key.defaultValue, key.bufferSize);
}

IniFile SettingsStore::ReadAll() const {
    IniFile file;
    ReadIniFile(path_, file);
    return file;
}

bool SettingsStore::WriteSetting(std::string_view section, std::string_view key,
                                 std::string_view value) {
    return Update([&](IniFile& file) { file.Set(section, key, value); });
}

bool SettingsStore::WriteSetting(const SettingKey& key, std::string_view value) {
    return WriteSetting(key.section, key.key, value);
}

bool SettingsStore::Update(const std::function<void(IniFile&)>& edit) {
    IniFile file;
    // Only the Failed status stops here; otherwise the edit works on whatever was read, which is
    // an empty file when none exists yet.
    const IniReadResult read = ReadIniFile(path_, file);
    if (read.status == IniReadStatus::Failed) {
        // Replacing a file we could not read would lose every setting in it.
        lastError_ = read.message;
        return false;
    }
    const std::string before = file.Text();
    edit(file);
    // An edit that changes nothing returns true without creating the folder or touching the file,
    // for example when a key is written with the value it already has.
    if (file.Text() == before) {
        return true;
    }
    std::error_code ec;
    // The folder has to exist before the atomic write can create its file in it.
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        lastError_ = folder_.string() + ": " + ec.message();
        return false;
    }
    // WriteFileAtomically fills lastError_ when it fails; the test hook from the options is passed
    // to every write.
    return WriteFileAtomically(path_, file.Text(), lastError_, options_.beforeRename);
}

bool SettingsStore::MigrateKey(std::string_view section, std::string_view key) {
    // The older file is read again on every call, and MigrateOneKey keeps any value this file
    // already has.
    const IniFile older = ReadOlderFile(options_.olderLocation);
    return Update([&](IniFile& file) { MigrateOneKey(file, older, section, key); });
}

}  // namespace tavorin
