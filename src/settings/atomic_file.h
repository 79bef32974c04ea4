#pragma once

// Replacing a file as a whole, so that a crash or a full disk never leaves it half written:
// the new bytes go to a temporary file in the same folder, which is flushed to the disk and
// then renamed over the old file.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tavorin {

// Called after the temporary file is complete and synced, just before the rename; returning
// false abandons the write there (tests use it to simulate a crash at that point).
using BeforeRenameHook = std::function<bool()>;

// Replaces the file at `path` by `bytes`. When `path` is a symbolic link, the file it points to
// is replaced and the link stays. An existing file keeps its permission bits; a new one is
// readable and writable by its owner only. The folder must exist.
// Returns false and sets `error` (naming the file and the problem) on failure; the old file is
// then untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error, const BeforeRenameHook& beforeRename = {});

}  // namespace tavorin
