#pragma once

// An INI document held in memory as the exact bytes of the file, read and changed with the
// semantics of the Windows profile functions:
// - "[NAME]" starts a section; "key=value" lines belong to the section above them; lines before
//   the first section, lines without "=" and lines whose first non-blank is ";" are ignored;
// - section and key names compare without regard to ASCII case;
// - blanks (space, tab) around names and values are ignored, and a value enclosed in a pair of
//   matching quotes (" or ') loses them;
// - the first matching section and, in it, the first matching key win;
// - lines end with LF or CR LF.
// Changing a key rewrites only that key's line; every other byte of the document stays as it
// was.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

class IniFile {
  public:
    IniFile() = default;
    explicit IniFile(std::string text) : text_(std::move(text)) {}

    // The document's bytes.
    const std::string& Text() const { return text_; }

    // The value of `key` in `section`, or nullopt when the section or the key is absent.
    // The view points into the document and is valid until the next change.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Sets `key` in `section` to `value`: replaces the key's line in place, or appends the key
    // to the end of its section, or appends the section with the key to the end of the
    // document. A value that would not read back unchanged (blanks at either end, or enclosing
    // quotes) is written in double quotes; line breaks in it become spaces, since they would
    // end the line.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // What a reader gets from the text after "=" on a key line: blanks at either end and a pair
    // of enclosing quotes removed.
    static std::string_view ValueAsRead(std::string_view raw);

  private:
    std::string text_;
};

// The profile reader: the value of `key` in `section`, or `defaultValue` when absent, cut to
// `bufferSize` - 1 bytes as a reader with a buffer of that size receives it.
std::string ReadSetting(const IniFile& file, std::string_view section, std::string_view key,
                        std::string_view defaultValue, std::size_t bufferSize);

// Reads a number as the C library's atoi does: optional leading white space and sign, then
// decimal digits up to the first other character; no digits read as 0. Values beyond the range
// of int saturate.
int ParseSettingInt(std::string_view text);

// The outcome of reading a settings file from disk.
enum class IniReadStatus { Loaded, Missing, Failed };

struct IniReadResult {
    IniReadStatus status = IniReadStatus::Loaded;
    // Empty when loaded; otherwise names the file and the problem.
    std::string message;
};

// Reads the file at `path` into `file`. A missing or unreadable file leaves `file` empty and
// says so in the result.
IniReadResult ReadIniFile(const std::filesystem::path& path, IniFile& file);

}  // namespace tavorin
