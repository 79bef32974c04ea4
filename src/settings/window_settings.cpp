/*
 * Moves option values between an IniFile and the window's WindowSettings plus the program-wide
 * values, using the option table for each key's default, buffer size and saving rule. Loading
 * reads every option first and then the event flags. Saving puts the event flags and the sheet's
 * options into one SettingsStore::Update, so they land in a single write. Overrides parse
 * "KEY=VALUE" against the known keys and edit the file in memory.
 */
#include "settings/window_settings.h"

#include <algorithm>
#include <string>

#include "services/text_helpers.h"
#include "settings/ini_file.h"
#include "settings/option_table.h"
#include "settings/setting_keys.h"

namespace tavorin {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so anything `to` brings in is never searched
    // again; "x&#64;y&#64;z" becomes "x@y@z" in two passes.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

WindowSettings LoadSettings(const IniFile& file, const EnvironmentLookup& environment) {
    WindowSettings window;
    // Each option is read with its own default and buffer size, and SetOptionFromFileText stores
    // it either in `window` or in the program-wide value.
    for (const OptionSetting& option : OptionSettings()) {
        const SettingKey& key = option.key;
        SetOptionFromFileText(
            option, ReadSetting(file, key.section, key.key, key.defaultValue, key.bufferSize),
            window);
    }
    ExportOptions& out = window.Export;
    // Only the returned settings get the default folder; the file is const here, so the default is
    // never stored.
    if (out.Folder.empty()) {
        out.Folder = DefaultOutputFolder(environment);
    }
    // Older versions stored the at sign as a character reference.
    ReplaceAll(out.EMailAddress, "&#64;", "@");

    // The event flags come from the same file, after the options.
    LoadEventSelection(file);
    return window;
}

WindowSettings LoadSettings(const SettingsStore& store) {
    // ReadAll reads the file once, so every option comes from the same snapshot.
    return LoadSettings(store.ReadAll(), store.Environment());
}

void WriteOptionSettings(IniFile& file, const WindowSettings& window) {
    for (const OptionSetting& option : OptionSettings()) {
        // Options not saved by the sheet keep whatever the file already holds.
        if (option.saving == OptionSaving::Sheet) {
            file.Set(option.key.section, option.key.key, OptionFileText(option, window));
        }
    }
}

bool SaveOptions(SettingsStore& store, const WindowSettings& window,
                 const EventSelectionValues& events) {
    // Both writes share one edit, so a failed write leaves both the flags and the options as they
    // were in the file.
    const bool saved = store.Update([&](IniFile& file) {
        SaveEventSelection(file, events);
        WriteOptionSettings(file, window);
    });
    // The user's choice holds for this session even when it could not be stored.
    SetEventSelection(events);
    return saved;
}

bool ApplySettingOverride(IniFile& file, std::string_view assignment, std::string& error) {
    // Only the first '=' splits the text: "Folder=/a=b" gives the name "Folder" and the value
    // "/a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        error = "Setting override without \"=\": " + std::string(assignment);
        return false;
    }
    // Blanks are trimmed from the name only; the value goes to ValueAsRead exactly as given.
    const std::string_view name = TrimBlanks(assignment.substr(0, equals));
    const SettingKey* key = FindSettingKey(name);
    if (key == nullptr) {
        error = "Unknown setting: " + std::string(name);
        return false;
    }
    file.Set(key->section, key->key, IniFile::ValueAsRead(assignment.substr(equals + 1)));
    return true;
}

}  // namespace tavorin
