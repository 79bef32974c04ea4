/*
 * Prints every known setting as an aligned text table. It first builds all rows as strings, a
 * heading and then one row per key with the value in use and the default, then measures the first
 * three columns, and only then prints, because no row can be padded before the widest cell is
 * known.
 */
#include "cli/settings_list.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/setting_keys.h"

namespace tavorin {

namespace {

// An empty value would leave a blank gap in its column, so it is shown as two quote marks.
std::string Shown(std::string_view value) {
    return value.empty() ? std::string("\"\"") : std::string(value);
}

}  // namespace

void PrintSettingsList(std::ostream& out, const IniFile& settings) {
    std::vector<std::vector<std::string>> rows{{"SECTION", "KEY", "VALUE", "DEFAULT"}};
    for (const SettingKey& key : KnownSettingKeys()) {
        rows.push_back(
            {std::string(key.section), std::string(key.key),
             Shown(ReadSetting(settings, key.section, key.key, key.defaultValue, key.bufferSize)),
             Shown(key.defaultValue)});
    }
    // Only the first three columns are padded; the last is printed as it stands, so lines end
    // without trailing blanks. Each padded cell gets two spaces beyond the widest one: at width 9,
    // a 3-letter cell is followed by 8 spaces.
    std::vector<std::size_t> widths(3, 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            out << row[column] << std::string(widths[column] - row[column].size() + 2, ' ');
        out << row.back() << '\n';
    }
}

}  // namespace tavorin
