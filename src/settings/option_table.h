#pragma once

// The table of the options: every setting of the options sheet, declared once in
// TAVORIN_OPTION_SETTINGS (setting_keys.h) with its key, default, type, range and the value it
// feeds. Loading and saving the settings file, `--set` overrides, the clamping of numbers and
// the options sheet all go through this table, so a new option is one row there, the code that
// uses its value, and its control. User-interface thread only, like the values it reaches.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/setting_keys.h"

namespace tavorin {

struct WindowSettings;

enum class OptionType { Bool, Int, Text };

// When an option is written: with the others when the options sheet is confirmed (Sheet), or
// by a command of its own (Own: the tooltip switch).
enum class OptionSaving { Sheet, Own };

// Where an option's value lives: a field of WindowSettings (most in its ExportOptions) or a
// program-wide value (partition_options.h, note_options.h, gendex_options.h). Bool and Int
// options use the number pair (a Bool as 0 or 1), Text options the text pair.
struct OptionTarget {
    long long (*number)(const WindowSettings& window) = nullptr;
    void (*setNumber)(WindowSettings& window, long long value) = nullptr;
    std::string (*text)(const WindowSettings& window) = nullptr;
    void (*setText)(WindowSettings& window, std::string_view value) = nullptr;
};

struct OptionSetting {
    SettingKey key;
    OptionType type;
    // Int options: a value read or set below `min` or above `max` is raised or lowered to it.
    long long min;
    long long max;
    OptionSaving saving;
    OptionTarget target;
};

// Every option, in the order the options sheet saves them.
std::span<const OptionSetting> OptionSettings();

// The option whose key is `key` (same section and name). Throws std::out_of_range for a key
// that is not an option's (ImportDir, an event flag, ...).
const OptionSetting& OptionOf(const SettingKey& key);

// The value of an option, from `window` or the program-wide value it lives in.
long long GetOptionNumber(const WindowSettings& window, const SettingKey& key);
bool GetOptionBool(const WindowSettings& window, const SettingKey& key);
std::string GetOptionText(const WindowSettings& window, const SettingKey& key);

// Sets the value of an option: a number is first kept within the option's range, a Bool
// option stores 1 for any non-zero number.
void SetOptionNumber(WindowSettings& window, const SettingKey& key, long long value);
void SetOptionText(WindowSettings& window, const SettingKey& key, std::string_view value);

// The option's value as the settings file holds it: a Bool as "1" or "0", an Int in decimal,
// a Text as it is.
std::string OptionFileText(const OptionSetting& option, const WindowSettings& window);
// Sets the option from its text in the settings file: numbers are read like every number of
// the file (ParseSettingInt), a Bool is on for any non-zero number.
void SetOptionFromFileText(const OptionSetting& option, std::string_view text,
                           WindowSettings& window);

}  // namespace tavorin
