#include "settings/window_settings.h"

#include <algorithm>
#include <string>

#include "services/text_helpers.h"
#include "settings/gendex_options.h"
#include "settings/ini_file.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"
#include "settings/setting_keys.h"

namespace tavorin {

namespace {

class Reader {
  public:
    explicit Reader(const IniFile& file) : file_(file) {}

    std::string Text(const SettingKey& key) const {
        return ReadSetting(file_, key.section, key.key, key.defaultValue, key.bufferSize);
    }
    int Int(const SettingKey& key) const { return ParseSettingInt(Text(key)); }
    bool Bool(const SettingKey& key) const { return Int(key) != 0; }
    // Indents are counts of blanks; a negative one from a hand-edited file means none.
    unsigned int Indent(const SettingKey& key) const {
        return static_cast<unsigned int>(std::max(Int(key), 0));
    }

  private:
    const IniFile& file_;
};

class Writer {
  public:
    explicit Writer(IniFile& file) : file_(file) {}

    void Text(const SettingKey& key, std::string_view value) {
        file_.Set(key.section, key.key, value);
    }
    void Int(const SettingKey& key, long long value) { Text(key, std::to_string(value)); }
    void Bool(const SettingKey& key, bool value) { Text(key, value ? "1" : "0"); }

  private:
    IniFile& file_;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

WindowSettings LoadSettings(const IniFile& file, const EnvironmentLookup& environment) {
    using namespace ini;
    const Reader read(file);
    WindowSettings window;
    ExportOptions& out = window.Export;

    window.ToolTipEnable = read.Int(kToolTipEnable);
    out.IncludePlaceOfBirthInIndex = read.Bool(kIncludePlaceOfBirthInIndex);
    SetIndexRequired(read.Bool(kIndexRequired) ? 1 : 0);
    SetIndexIncludesGedcomId(read.Bool(kIndexIncludesGedcomId) ? 1 : 0);
    SetIndexFieldSeparator(read.Text(kIndexFieldSeparator));

    // A hand-edited file may hold any number; it is taken modulo 2^16 like any conversion.
    SetWrapNotesAt(static_cast<std::uint16_t>(read.Int(kWrapNotesAt)));
    SetRetainNoteFormatting(read.Bool(kRetainNoteFormatting));
    SetWrapNotesEnabled(read.Bool(kWrapNotesEnabled));
    SetUseFlatDirectoryStructure(read.Bool(kUseFlatDirectoryStructure));
    out.IncludeDescendentChart = read.Bool(kIncludeDescendentChart);
    out.SeparateDescendentChart = read.Bool(kSeparateDescendentChart);
    out.IncludeAncestorChart = read.Bool(kIncludeAncestorChart);
    out.SeparateAncestorChart = read.Bool(kSeparateAncestorChart);
    out.IncludeNotes = read.Bool(kIncludeNotes);
    out.IncludeStyleSheetRef = read.Bool(kIncludeStyleSheetRef);
    out.StyleSheetName = read.Text(kStyleSheetName);

    out.Folder = read.Text(kFolder);
    if (out.Folder.empty()) {
        out.Folder = DefaultOutputFolder(environment);
    }

    out.NumAncestorGenerations = read.Int(kNumAncestorGenerations);
    out.NumDescendentGenerations = read.Int(kNumDescendentGenerations);
    out.AncestorIndent = read.Indent(kAncestorIndent);
    out.DescendentIndent = read.Indent(kDescendentIndent);
    // The setters keep the three counts at 1 or more: they divide sort positions.
    SetIndexBlockSize(read.Int(kIndexBlockSize));
    SetIndexBlocksPerFile(read.Int(kIndexBlocksPerFile));
    SetIndividualsPerFile(read.Int(kIndividualsPerFile));

    // Older versions stored the at sign as a character reference.
    out.EMailAddress = read.Text(kEMailAddress);
    ReplaceAll(out.EMailAddress, "&#64;", "@");
    out.HomePage = read.Text(kHomePage);
    window.OpenInBrowser = read.Bool(kOpenInBrowser);

    out.LivingPeople = std::clamp(read.Int(kLivingPeople), 0, kLivingPeopleMax);
    out.LivingYears = std::clamp(read.Int(kLivingYears), kLivingYearsMin, kLivingYearsMax);

    LoadEventSelection(file);
    return window;
}

WindowSettings LoadSettings(const SettingsStore& store) {
    return LoadSettings(store.ReadAll(), store.Environment());
}

void WriteOptionSettings(IniFile& file, const WindowSettings& window) {
    using namespace ini;
    Writer write(file);
    const ExportOptions& in = window.Export;

    write.Bool(kUseFlatDirectoryStructure, GetUseFlatDirectoryStructure());
    write.Bool(kIndexRequired, GetIndexRequired() != 0);
    write.Bool(kIndexIncludesGedcomId, GetIndexIncludesGedcomId() != 0);
    write.Text(kIndexFieldSeparator, GetIndexFieldSeparator());
    write.Text(kFolder, in.Folder);
    write.Text(kEMailAddress, in.EMailAddress);
    write.Text(kHomePage, in.HomePage);
    write.Int(kNumAncestorGenerations, in.NumAncestorGenerations);
    write.Int(kDescendentIndent, in.DescendentIndent);
    write.Int(kAncestorIndent, in.AncestorIndent);
    write.Int(kNumDescendentGenerations, in.NumDescendentGenerations);
    write.Int(kIndexBlockSize, GetIndexBlockSize());
    write.Int(kIndexBlocksPerFile, GetIndexBlocksPerFile());
    write.Int(kIndividualsPerFile, GetIndividualsPerFile());
    write.Bool(kIncludePlaceOfBirthInIndex, in.IncludePlaceOfBirthInIndex);
    write.Bool(kOpenInBrowser, window.OpenInBrowser);
    write.Bool(kIncludeStyleSheetRef, in.IncludeStyleSheetRef);
    write.Text(kStyleSheetName, in.StyleSheetName);
    write.Bool(kWrapNotesEnabled, GetWrapNotesEnabled());
    write.Bool(kRetainNoteFormatting, GetRetainNoteFormatting());
    write.Int(kWrapNotesAt, GetWrapNotesAt());
    write.Bool(kIncludeNotes, in.IncludeNotes);
    write.Bool(kIncludeDescendentChart, in.IncludeDescendentChart);
    write.Bool(kSeparateDescendentChart, in.SeparateDescendentChart);
    write.Bool(kIncludeAncestorChart, in.IncludeAncestorChart);
    write.Bool(kSeparateAncestorChart, in.SeparateAncestorChart);
    write.Int(kLivingPeople, in.LivingPeople);
    write.Int(kLivingYears, in.LivingYears);
}

bool SaveOptions(SettingsStore& store, const WindowSettings& window,
                 const EventSelectionValues& events) {
    const bool saved = store.Update([&](IniFile& file) {
        SaveEventSelection(file, events);
        WriteOptionSettings(file, window);
    });
    // The user's choice holds for this session even when it could not be stored.
    SetEventSelection(events);
    return saved;
}

bool ApplySettingOverride(IniFile& file, std::string_view assignment, std::string& error) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        error = "Setting override without \"=\": " + std::string(assignment);
        return false;
    }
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
