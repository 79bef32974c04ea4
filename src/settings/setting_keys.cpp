#include "settings/setting_keys.h"

#include "services/text_helpers.h"
#include "settings/event_selection.h"

namespace tavorin {

SettingKey EventSettingKey(int index) {
    return {kEventSelectionSection, kEventFlags.at(static_cast<std::size_t>(index)).key, "1",
            ini::kEventFlagBuffer};
}

const std::vector<SettingKey>& KnownSettingKeys() {
    static const std::vector<SettingKey> keys = [] {
        std::vector<SettingKey> all = {
            ini::kMigrated,
            ini::kToolTipEnable,
            ini::kIncludePlaceOfBirthInIndex,
            ini::kIndexRequired,
            ini::kIndexIncludesGedcomId,
            ini::kIndexFieldSeparator,
            ini::kWrapNotesAt,
            ini::kRetainNoteFormatting,
            ini::kWrapNotesEnabled,
            ini::kUseFlatDirectoryStructure,
            ini::kIncludeDescendentChart,
            ini::kSeparateDescendentChart,
            ini::kIncludeAncestorChart,
            ini::kSeparateAncestorChart,
            ini::kIncludeNotes,
            ini::kIncludeStyleSheetRef,
            ini::kStyleSheetName,
            ini::kFolder,
            ini::kNumAncestorGenerations,
            ini::kNumDescendentGenerations,
            ini::kAncestorIndent,
            ini::kDescendentIndent,
            ini::kIndexBlockSize,
            ini::kIndexBlocksPerFile,
            ini::kIndividualsPerFile,
            ini::kEMailAddress,
            ini::kHomePage,
            ini::kOpenInBrowser,
            ini::kImportDir,
            ini::kUseUtf8CharacterEncoding,
            ini::kLivingPeople,
            ini::kLivingYears,
        };
        for (int index = 0; index < kEventFlagCount; ++index) {
            all.push_back(EventSettingKey(index));
        }
        return all;
    }();
    return keys;
}

const SettingKey* FindSettingKey(std::string_view key) {
    for (const SettingKey& known : KnownSettingKeys()) {
        if (EqualsIgnoreCase(known.key, key)) {
            return &known;
        }
    }
    return nullptr;
}

}  // namespace tavorin
