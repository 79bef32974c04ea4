#pragma once

#include <iosfwd>

namespace tavorin {

class IniFile;

// The answer to --list-settings: every key that --set accepts, in the order of the key table,
// one a line under a heading, in four columns: section, key, the value this run uses (as read
// from `settings`, the settings file with every --set applied, with the key's default where
// the file has none) and the default. An empty value is shown as "".
void PrintSettingsList(std::ostream& out, const IniFile& settings);

}  // namespace tavorin
