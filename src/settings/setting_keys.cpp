/*
 * Builds the list of every settings-file key once and finds keys in it by name.
 */
#include "settings/setting_keys.h"

#include "services/text_helpers.h"
#include "settings/event_selection.h"

namespace tavorin {

SettingKey EventSettingKey(int index) {
    // at() throws std::out_of_range for an index past kEventFlags; each flag defaults to "1".
    return {kEventSelectionSection, kEventFlags.at(static_cast<std::size_t>(index)).key, "1",
            ini::kEventFlagBuffer};
}

const std::vector<SettingKey>& KnownSettingKeys() {
    // Built once on first call and kept in a function-local static, so the reference stays valid.
    static const std::vector<SettingKey> keys = [] {
        std::vector<SettingKey> all = {ini::kMigrated};
#define TAVORIN_OPTION_KEY(name, section, defaultValue, type, min, max, saving, target) \
    all.push_back(ini::k##name);
        TAVORIN_OPTION_SETTINGS(TAVORIN_OPTION_KEY)
#undef TAVORIN_OPTION_KEY
        all.push_back(ini::kImportDir);
        all.push_back(ini::kUseUtf8CharacterEncoding);
        for (int index = 0; index < kEventFlagCount; ++index) {
            all.push_back(EventSettingKey(index));
        }
        return all;
    }();
    return keys;
}

const SettingKey* FindSettingKey(std::string_view key) {
    for (const SettingKey& known : KnownSettingKeys()) {
        // Ignores section and case; the first match in list order wins.
        if (EqualsIgnoreCase(known.key, key)) {
            return &known;
        }
    }
    return nullptr;
}

}  // namespace tavorin
