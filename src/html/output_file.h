#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "html/site_manifest.h"

namespace tavorin {

// Replacing one file of the site as a whole. The new bytes go to a temporary file beside the
// target, which is then renamed over it: a reader, or an export that is stopped part way,
// meets the old file or the new one, never a torn one. Nothing is synced to the disk: a site is
// made again by the next export, and a sync per page would cost more than the whole export.

// The temporary name of `path`: in the same folder, "." + its name + ".tavorin-new" (a dot name,
// which web servers leave out of listings).
std::string TemporaryPathOf(std::string_view path);

// Writes `bytes` as the file at `path` (full path), making missing folders on the way, and
// returns the stamp of the file written. Raises HtmlStreamFailure "Can not open file for
// writing: <path>" when the file cannot be made or put in place, and "Can not write file:
// <path>" when its bytes cannot all be written; the old file is then untouched and no
// temporary file is left. A symbolic link at `path` is replaced, not written through.
FileStamp ReplaceFile(const std::string& path, std::string_view bytes);

// As ReplaceFile, for a file that is expected not to exist yet (one that no list names). Where
// the file system can, the bytes go to a file without a name in the target's folder, which is
// given its name once whole: the folder then gets one entry instead of a temporary name's entry,
// its removal and a rename, which costs less in a folder of tens of thousands of pages, and a
// stop part way leaves nothing behind. When the name is taken (by an old page, a link, a
// folder), the file is put in place as ReplaceFile does. Same failures as ReplaceFile.
FileStamp WriteNewFile(const std::string& path, std::string_view bytes);

// Puts the finished temporary file of `path` (TemporaryPathOf) in place and returns its
// stamp. Raises HtmlStreamFailure "Can not open file for writing: <path>" when it cannot.
FileStamp RenameIntoPlace(const std::string& path);

// The stamp of the regular file at `path` (not following a symbolic link); nothing when there
// is no such file.
std::optional<FileStamp> StampOfFile(const std::string& path);

}  // namespace tavorin
