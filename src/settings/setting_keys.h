#pragma once

// Every key of the settings file: its section, its default and the size of the buffer it is
// read into (a text longer than the buffer is cut to the buffer size less one byte).

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavorin {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
    std::size_t bufferSize;
};

namespace ini {

inline constexpr std::size_t kTextBuffer = 300;

inline constexpr SettingKey kMigrated{"CONTROL", "MIGRATED", "0", 2000};
inline constexpr SettingKey kToolTipEnable{"TOOLTIPS", "ToolTipEnable", "1", kTextBuffer};
inline constexpr SettingKey kIncludePlaceOfBirthInIndex{"INDEX_FILE", "IncludePlaceOfBirthInIndex",
                                                        "0", kTextBuffer};
inline constexpr SettingKey kIndexRequired{"INDEX_FILE", "IndexRequired", "0", kTextBuffer};
inline constexpr SettingKey kIndexIncludesGedcomId{"INDEX_FILE", "IndexIncludesGedcomId", "0",
                                                   kTextBuffer};
inline constexpr SettingKey kIndexFieldSeparator{"INDEX_FILE", "IndexFieldSeparator", ",",
                                                 kTextBuffer};
inline constexpr SettingKey kWrapNotesAt{"OUTPUT", "WrapNotesAt", "80", kTextBuffer};
inline constexpr SettingKey kRetainNoteFormatting{"OUTPUT", "RetainNoteFormatting", "1",
                                                  kTextBuffer};
inline constexpr SettingKey kWrapNotesEnabled{"OUTPUT", "WrapNotesEnabled", "1", kTextBuffer};
inline constexpr SettingKey kUseFlatDirectoryStructure{"OUTPUT", "UseFlatDirectoryStructure", "0",
                                                       kTextBuffer};
inline constexpr SettingKey kIncludeDescendentChart{"OUTPUT", "IncludeDescendentChart", "1",
                                                    kTextBuffer};
inline constexpr SettingKey kSeparateDescendentChart{"OUTPUT", "SeparateDescendentChart", "0",
                                                     kTextBuffer};
inline constexpr SettingKey kIncludeAncestorChart{"OUTPUT", "IncludeAncestorChart", "1",
                                                  kTextBuffer};
inline constexpr SettingKey kSeparateAncestorChart{"OUTPUT", "SeparateAncestorChart", "0",
                                                   kTextBuffer};
inline constexpr SettingKey kIncludeNotes{"OUTPUT", "IncludeNotes", "0", kTextBuffer};
inline constexpr SettingKey kIncludeStyleSheetRef{"LINKS", "IncludeStyleSheetRef", "0",
                                                  kTextBuffer};
inline constexpr SettingKey kStyleSheetName{"LINKS", "StyleSheetName", "", kTextBuffer};
inline constexpr SettingKey kFolder{"OUTPUT", "Folder", "", kTextBuffer};
inline constexpr SettingKey kNumAncestorGenerations{"OUTPUT", "NumAncestorGenerations", "4",
                                                    kTextBuffer};
inline constexpr SettingKey kNumDescendentGenerations{"OUTPUT", "NumDescendentGenerations", "3",
                                                      kTextBuffer};
inline constexpr SettingKey kAncestorIndent{"OUTPUT", "AncestorIndent", "8", kTextBuffer};
inline constexpr SettingKey kDescendentIndent{"OUTPUT", "DescendentIndent", "6", kTextBuffer};
inline constexpr SettingKey kIndexBlockSize{"OUTPUT", "IndexBlockSize", "15", kTextBuffer};
inline constexpr SettingKey kIndexBlocksPerFile{"OUTPUT", "IndexBlocksPerFile", "5", kTextBuffer};
inline constexpr SettingKey kIndividualsPerFile{"OUTPUT", "IndividualsPerFile", "20", kTextBuffer};
inline constexpr SettingKey kEMailAddress{"LINKS", "EMailAddress", "", kTextBuffer};
inline constexpr SettingKey kHomePage{"LINKS", "HomePage", "", kTextBuffer};
inline constexpr SettingKey kOpenInBrowser{"ACTIONS", "OpenInBrowser", "0", kTextBuffer};
inline constexpr SettingKey kImportDir{"IMPORT", "ImportDir", "\\", 1000};
inline constexpr SettingKey kLivingPeople{"PRIVACY", "LivingPeople", "0", kTextBuffer};
inline constexpr SettingKey kLivingYears{"PRIVACY", "LivingYears", "100", kTextBuffer};
// Only carried over by the migration; nothing depends on it.
inline constexpr SettingKey kUseUtf8CharacterEncoding{"OUTPUT", "UseUtf8CharacterEncoding", "1",
                                                      kTextBuffer};

inline constexpr std::size_t kEventFlagBuffer = 10;

// The ranges of the privacy values; a hand-edited value outside is taken as the nearer end.
inline constexpr int kLivingPeopleMax = 2;
inline constexpr int kLivingYearsMin = 1;
inline constexpr int kLivingYearsMax = 999;

}  // namespace ini

// The key of the event flag at `index` (0..41) in section GEDCOM_EVENTS.
SettingKey EventSettingKey(int index);

// Every key of the file, each once: the keys above in the order of the key table, then the 42
// event flags in index order.
const std::vector<SettingKey>& KnownSettingKeys();

// The key named `key` without regard to case (key names are unique across sections), or null.
const SettingKey* FindSettingKey(std::string_view key);

}  // namespace tavorin
