#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "html/content_hash.h"

namespace tavorin {

// The list of the files that the last export made in its output folder, kept there as
// ".tavorin-files" (a dot name, which web servers leave out of folder listings). The next export
// into the folder reads it to leave unchanged pages alone and to remove the pages it no longer
// makes. Deleting it is safe: the next export then writes every page again and removes nothing.
//
// The file is text: a header line, then one line per file, sorted by path:
//   <size> <hash: 32 hex digits> <modification time: seconds.nanoseconds> <path>
// The path is relative to the output folder, with "/" between folders, and runs to the end of
// the line. A file whose state is unknown (written by an export that was stopped) has "-" for
// size, hash and time.
inline constexpr std::string_view kSiteManifestName = ".tavorin-files";

// What a stat of a file gives that tells whether it was touched since.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

struct ManifestEntry {
    // False for a file that some export made but whose bytes are not known: it never counts as
    // unchanged.
    bool known = false;
    FileStamp stamp;
    ContentHash hash;
};

class SiteManifest {
  public:
    using Entries = std::map<std::string, ManifestEntry, std::less<>>;

    // Reads the list at `path`. A missing file gives an empty list and no problem. A file that
    // is not such a list gives an empty list and `problem` naming the file: nothing it names
    // may then be trusted. Lines that are not entries, and entries whose path could lead out of
    // the folder, are left out.
    static SiteManifest Read(const std::string& path, std::string& problem);

    // The list as its file holds it.
    std::string Text() const;

    const ManifestEntry* Find(std::string_view path) const;
    void Set(std::string_view path, const ManifestEntry& entry);
    void Erase(std::string_view path);
    const Entries& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

  private:
    Entries entries_;
};

// Reads the whole of a list file (the file list or the export journal) into `text`. Only a
// regular file counts: a symbolic link or a device is kUnreadable (errno says why).
enum class ListFile { kRead, kMissing, kUnreadable };
ListFile ReadListFile(const std::string& path, std::string& text);

// Cuts the next line (without its line feed) from the front of `text`.
std::string_view NextLine(std::string_view& text);

// Whether `path` names a file inside the output folder: relative, "/" between non-empty names,
// none of them "." or "..", no backslash, no control character. Paths read from a list that
// fail this are never written or deleted.
bool IsSitePath(std::string_view path);

}  // namespace tavorin
