#pragma once

// Loading and saving every option value, through the table of options (option_table.h). The
// values that go to the export, the tooltip switch and the open-in-browser switch are held by
// the main window (WindowSettings); every other option is a program-wide value of the code that
// uses it (note options, partition options, GendexOptions, event selection), set through its
// setter.

#include <string>
#include <string_view>

#include "settings/event_selection.h"
#include "settings/export_options.h"
#include "settings/settings_store.h"

namespace tavorin {

struct WindowSettings {
    int ToolTipEnable = 1;
    ExportOptions Export;
    bool OpenInBrowser = false;
};

// Reads every option of the table and the event flags from `file`, each with its default and
// buffer size. Sets the program-wide values and returns the window's.
// - Numbers are kept within each option's range: IndividualsPerFile, IndexBlockSize and
//   IndexBlocksPerFile below 1 become 1; negative indents become 0; LivingPeople outside 0..2
//   and LivingYears outside 1..999 become the nearer end.
// - An empty Folder becomes DefaultOutputFolder(environment); nothing is written.
// - Every "&#64;" in EMailAddress becomes "@".
// Never writes any file.
WindowSettings LoadSettings(const IniFile& file, const EnvironmentLookup& environment);

// The same, from the store's file as it is now.
WindowSettings LoadSettings(const SettingsStore& store);

// Writes the options the options sheet saves (OptionSaving::Sheet), in the table's order, from
// `window` and the current program-wide values. (The event flags come first and are written
// by SaveEventSelection.)
void WriteOptionSettings(IniFile& file, const WindowSettings& window);

// Saving after the options sheet is confirmed: writes the event flags and sets them to
// `events`, then writes the other options, all in one replacement of the file. The flags are set
// even when the file cannot be written; false then, with the reason in store.LastError().
bool SaveOptions(SettingsStore& store, const WindowSettings& window,
                 const EventSelectionValues& events);

// Applies one "KEY=VALUE" override to an in-memory settings file: KEY is any key of the file
// (see KnownSettingKeys), matched without regard to case; VALUE is taken as if it followed "="
// in the file. Returns false and sets `error` when there is no "=" or the key is unknown.
bool ApplySettingOverride(IniFile& file, std::string_view assignment, std::string& error);

}  // namespace tavorin
