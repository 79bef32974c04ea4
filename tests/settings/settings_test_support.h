/*
 * Provides test helpers. ScratchFolder makes a uniquely named folder with mkdtemp and deletes it
 * recursively on destruction. WriteFile and ReadFile move raw bytes, and WriteFile creates missing
 * parent folders first. FakeEnvironment returns an empty string for any name it was not given.
 * ProgramWideValuesGuard snapshots the program-wide option values when it is constructed and
 * writes them back in its destructor.
 */
#pragma once

// Helpers shared by the settings tests: a scratch folder, file access, a scripted environment
// and a guard that restores the program-wide option values a test changes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "settings/event_selection.h"
#include "settings/gendex_options.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"
#include "settings/settings_store.h"

namespace tavorin::testing {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer rather
        // than a temporary string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The top folder gets owner rights back first, so a test that narrowed its permissions
        // does not stop removal. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode with truncation writes the bytes exactly, CR LF included, which the
    // byte-for-byte tests rely on.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    // The map is moved into the lambda, so the returned lookup owns its variables. A missing name
    // yields an empty string, which the store treats like an unset variable.
    return [variables = std::move(variables)](std::string_view name) {
        auto found = variables.find(std::string(name));
        return found == variables.end() ? std::string() : found->second;
    };
}

// Restores every program-wide option value when it goes out of scope.
class ProgramWideValuesGuard {
  public:
    // Uses the same setters the code under test uses, so every value is put back whatever a test
    // or a load changed.
    ~ProgramWideValuesGuard() {
        SetEventSelection(events_);
        SetWrapNotesAt(wrapNotesAt_);
        SetWrapNotesEnabled(wrapNotesEnabled_);
        SetRetainNoteFormatting(retainNoteFormatting_);
        SetIndividualsPerFile(individualsPerFile_);
        SetIndexBlockSize(indexBlockSize_);
        SetIndexBlocksPerFile(indexBlocksPerFile_);
        SetUseFlatDirectoryStructure(flat_);
        SetIndexRequired(indexRequired_);
        SetIndexIncludesGedcomId(includesGedcomId_);
        SetIndexFieldSeparator(separator_);
    }

  private:
    // Default member initialisers run at construction, so the snapshot holds the values in force
    // when the guard is created. A guard must therefore exist before a test changes any value.
    EventSelectionValues events_ = GetEventSelection();
    std::uint16_t wrapNotesAt_ = GetWrapNotesAt();
    bool wrapNotesEnabled_ = GetWrapNotesEnabled();
    bool retainNoteFormatting_ = GetRetainNoteFormatting();
    int individualsPerFile_ = GetIndividualsPerFile();
    int indexBlockSize_ = GetIndexBlockSize();
    int indexBlocksPerFile_ = GetIndexBlocksPerFile();
    bool flat_ = GetUseFlatDirectoryStructure();
    int indexRequired_ = GetIndexRequired();
    int includesGedcomId_ = GetIndexIncludesGedcomId();
    std::string separator_ = GetIndexFieldSeparator();
};

}  // namespace tavorin::testing
