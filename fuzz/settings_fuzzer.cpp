// Reads arbitrary bytes as a settings file (users edit Tavorin.ini by hand) and changes one key
// in it: the key must then read back as written, every other key must read as before, and the
// readers of numbers and of cut values must cope with whatever the file holds. The first input
// byte picks the section and key to change and how long the new value is; the value is taken
// from the bytes after it, the rest is the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "settings/ini_file.h"

namespace {

using tavorin::fuzz::Require;

constexpr std::string_view kSections[] = {"OUTPUT", "gedcom_events", "X"};
constexpr std::string_view kKeys[] = {"Folder", "key", "K"};

std::vector<std::optional<std::string>> ReadEveryKey(const tavorin::IniFile& file) {
    std::vector<std::optional<std::string>> values;
    for (std::string_view section : kSections) {
        for (std::string_view key : kKeys) {
            const auto value = file.Find(section, key);
            values.push_back(value ? std::optional<std::string>(*value) : std::nullopt);
            const std::string cut = tavorin::ReadSetting(file, section, key, "default", 8);
            Require(cut.size() < 8, "ReadSetting gives more than the buffer holds");
            tavorin::ParseSettingInt(value.value_or(""));
        }
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t valueSize = std::min<std::size_t>(choice >> 4, rest.size());
    const std::string value(rest.substr(0, valueSize));
    const std::size_t sectionIndex = choice % 3;
    const std::size_t keyIndex = (choice / 3) % 3;

    tavorin::IniFile file{std::string(rest.substr(valueSize))};
    std::vector<std::optional<std::string>> before = ReadEveryKey(file);
    file.Set(kSections[sectionIndex], kKeys[keyIndex], value);
    std::vector<std::optional<std::string>> after = ReadEveryKey(file);

    // Line breaks cannot be stored in a value; they are written as spaces.
    std::string expected = value;
    for (char& c : expected) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    const std::size_t changed = sectionIndex * std::size(kKeys) + keyIndex;
    Require(after[changed] == expected, "a key does not read back as written");
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i != changed) {
            Require(after[i] == before[i], "writing one key changed another");
        }
    }
    return 0;
}
