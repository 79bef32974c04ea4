#pragma once

// Every key of the settings file: its section, its default and the size of the buffer it is
// read into (a text longer than the buffer is cut to the buffer size less one byte).

#include <cstddef>
#include <string_view>
#include <vector>

// The options, in the order the options sheet saves them, one row each:
// X(name, section, default, type, min, max, saving, target)
// - name: the key in the settings file, also naming ini::k<name>; read into kTextBuffer bytes.
// - type: Bool, Int or Text; min and max bound an Int option's values (kAny: no bound).
// - saving: Sheet, written when the options sheet is confirmed; Own, by a command of its own.
// - target: where the value lives: InExport(field) of WindowSettings::Export, InWindow(field) of
//   WindowSettings, or InProgram(getter, setter) for a program-wide value.
// option_table.h turns the rows into the table that loading, saving, `--set` and the options
// sheet use.
#define TAVORIN_OPTION_SETTINGS(X)                                                                 \
    X(UseFlatDirectoryStructure, "OUTPUT", "0", Bool, kAny, kAny, Sheet,                           \
      InProgram(GetUseFlatDirectoryStructure, SetUseFlatDirectoryStructure))                       \
    X(IndexRequired, "INDEX_FILE", "0", Bool, kAny, kAny, Sheet,                                   \
      InProgram(GetIndexRequired, SetIndexRequired))                                               \
    X(IndexIncludesGedcomId, "INDEX_FILE", "0", Bool, kAny, kAny, Sheet,                           \
      InProgram(GetIndexIncludesGedcomId, SetIndexIncludesGedcomId))                               \
    X(IndexFieldSeparator, "INDEX_FILE", ",", Text, kAny, kAny, Sheet,                             \
      InProgram(GetIndexFieldSeparator, SetIndexFieldSeparator))                                   \
    X(Folder, "OUTPUT", "", Text, kAny, kAny, Sheet, InExport(Folder))                             \
    X(EMailAddress, "LINKS", "", Text, kAny, kAny, Sheet, InExport(EMailAddress))                  \
    X(HomePage, "LINKS", "", Text, kAny, kAny, Sheet, InExport(HomePage))                          \
    X(NumAncestorGenerations, "OUTPUT", "4", Int, kAny, kAny, Sheet,                               \
      InExport(NumAncestorGenerations))                                                            \
    X(DescendentIndent, "OUTPUT", "6", Int, 0, kAny, Sheet, InExport(DescendentIndent))            \
    X(AncestorIndent, "OUTPUT", "8", Int, 0, kAny, Sheet, InExport(AncestorIndent))                \
    X(NumDescendentGenerations, "OUTPUT", "3", Int, kAny, kAny, Sheet,                             \
      InExport(NumDescendentGenerations))                                                          \
    X(IndexBlockSize, "OUTPUT", "15", Int, 1, kAny, Sheet,                                         \
      InProgram(GetIndexBlockSize, SetIndexBlockSize))                                             \
    X(IndexBlocksPerFile, "OUTPUT", "5", Int, 1, kAny, Sheet,                                      \
      InProgram(GetIndexBlocksPerFile, SetIndexBlocksPerFile))                                     \
    X(IndividualsPerFile, "OUTPUT", "20", Int, 1, kAny, Sheet,                                     \
      InProgram(GetIndividualsPerFile, SetIndividualsPerFile))                                     \
    X(IncludePlaceOfBirthInIndex, "INDEX_FILE", "0", Bool, kAny, kAny, Sheet,                      \
      InExport(IncludePlaceOfBirthInIndex))                                                        \
    X(OpenInBrowser, "ACTIONS", "0", Bool, kAny, kAny, Sheet, InWindow(OpenInBrowser))             \
    X(IncludeStyleSheetRef, "LINKS", "0", Bool, kAny, kAny, Sheet, InExport(IncludeStyleSheetRef)) \
    X(StyleSheetName, "LINKS", "", Text, kAny, kAny, Sheet, InExport(StyleSheetName))              \
    X(BundledStyle, "OUTPUT", "0", Bool, kAny, kAny, Sheet, InExport(BundledStyle))                \
    X(SearchPage, "OUTPUT", "0", Bool, kAny, kAny, Sheet, InExport(SearchPage))                    \
    X(WrapNotesEnabled, "OUTPUT", "1", Bool, kAny, kAny, Sheet,                                    \
      InProgram(GetWrapNotesEnabled, SetWrapNotesEnabled))                                         \
    X(RetainNoteFormatting, "OUTPUT", "1", Bool, kAny, kAny, Sheet,                                \
      InProgram(GetRetainNoteFormatting, SetRetainNoteFormatting))                                 \
    X(WrapNotesAt, "OUTPUT", "80", Int, kAny, kAny, Sheet,                                         \
      InProgram(GetWrapNotesAt, SetWrapNotesAt))                                                   \
    X(IncludeNotes, "OUTPUT", "0", Bool, kAny, kAny, Sheet, InExport(IncludeNotes))                \
    X(IncludeDescendentChart, "OUTPUT", "1", Bool, kAny, kAny, Sheet,                              \
      InExport(IncludeDescendentChart))                                                            \
    X(SeparateDescendentChart, "OUTPUT", "0", Bool, kAny, kAny, Sheet,                             \
      InExport(SeparateDescendentChart))                                                           \
    X(IncludeAncestorChart, "OUTPUT", "1", Bool, kAny, kAny, Sheet,                                \
      InExport(IncludeAncestorChart))                                                              \
    X(SeparateAncestorChart, "OUTPUT", "0", Bool, kAny, kAny, Sheet,                               \
      InExport(SeparateAncestorChart))                                                             \
    X(LivingPeople, "PRIVACY", "0", Int, 0, 2, Sheet, InExport(LivingPeople))                      \
    X(LivingYears, "PRIVACY", "100", Int, 1, 999, Sheet, InExport(LivingYears))                    \
    X(ToolTipEnable, "TOOLTIPS", "1", Int, kAny, kAny, Own, InWindow(ToolTipEnable))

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
inline constexpr SettingKey kImportDir{"IMPORT", "ImportDir", "\\", 1000};
// Only carried over by the migration; nothing depends on it.
inline constexpr SettingKey kUseUtf8CharacterEncoding{"OUTPUT", "UseUtf8CharacterEncoding", "1",
                                                      kTextBuffer};

// The key of every option: kUseFlatDirectoryStructure, kIndexRequired, ...
#define TAVORIN_OPTION_KEY(name, section, defaultValue, type, min, max, saving, target) \
    inline constexpr SettingKey k##name{section, #name, defaultValue, kTextBuffer};
TAVORIN_OPTION_SETTINGS(TAVORIN_OPTION_KEY)
#undef TAVORIN_OPTION_KEY

inline constexpr std::size_t kEventFlagBuffer = 10;

}  // namespace ini

// The key of the event flag at `index` (0..41) in section GEDCOM_EVENTS.
SettingKey EventSettingKey(int index);

// Every key of the file, each once: MIGRATED, the options in their saving order, ImportDir,
// UseUtf8CharacterEncoding, then the 42 event flags in index order.
const std::vector<SettingKey>& KnownSettingKeys();

// The key named `key` without regard to case (key names are unique across sections), or null.
const SettingKey* FindSettingKey(std::string_view key);

}  // namespace tavorin
