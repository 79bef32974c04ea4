/*
 * Keeps one export's files in step with the folder's list. The constructor reads the previous
 * list, and the journal left by a stopped export, into previous_. Commit, or BeginTemporary
 * followed by CommitTemporary, either keeps a file whose size, hash and stamp still match its
 * entry or writes it, and records the entry in current_. A name that no list holds yet is noted in
 * the journal before its file is made. Finish then removes stale files and writes current_ as the
 * new list; Abandon writes current_ merged with previous_. The destructor abandons an export that
 * neither ended.
 */
#include "html/site_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "html/content_hash.h"
#include "html/html_stream.h"
#include "html/make_folders.h"
#include "html/output_file.h"
#include "pages/path_separator.h"

namespace tavorin {

namespace {

constexpr std::string_view kJournalSuffix = ".journal";

// The folder is empty or ends with a separator, so plain concatenation gives its list's path.
std::string ManifestPathIn(const std::string& folder) {
    std::string path = folder;
    path += kSiteManifestName;
    return path;
}

// Reads the file at `path` in blocks; false when it cannot be read.
bool HashFile(const std::string& path, ContentHash& hash, std::uint64_t& size) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    ContentHasher hasher;
    std::string block(std::size_t{1} << 20, '\0');
    size = 0;
    // A read that hits the end fails yet still sets gcount, so the last partial block is hashed: a
    // 2.5 MiB file is read as 1, 1 and 0.5 MiB, and the loop stops when gcount is 0.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        hasher.Update(std::string_view(block.data(), got));
        size += got;
    }
    // bad() marks a real read error; the failbit and eofbit set at the end are expected.
    if (in.bad()) {
        return false;
    }
    hash = hasher.Digest();
    return true;
}

}  // namespace

SiteFiles::SiteFiles(std::string outputFolder)
    : folder_(std::move(outputFolder)),
      manifestPath_(ManifestPathIn(folder_)),
      journalPath_(manifestPath_ + std::string(kJournalSuffix)),
      journal_(journalPath_) {
    // When the list cannot be used, problem_ is set and previous_ stays empty: every file is then
    // written and none is removed.
    previous_ = SiteManifest::Read(manifestPath_, problem_);
    std::string journal;
    if (ReadListFile(journalPath_, journal) == ListFile::kRead) {
        interrupted_ = true;
        for (std::string_view rest = journal; !rest.empty();) {
            const std::string_view name = NextLine(rest);
            // Journal names enter previous_ as unknown entries: they never match as unchanged, yet
            // they are removed when stale and their temporaries are cleared. IsSitePath keeps a
            // damaged line from naming anything outside the folder.
            if (IsSitePath(name) && previous_.Find(name) == nullptr) {
                previous_.Set(name, ManifestEntry{});
            }
        }
    }
}

SiteFiles::~SiteFiles() {
    if (!ended_) {
        Abandon();
    }
}

std::string_view SiteFiles::RelativeName(const std::string& path) const {
    // The path must be longer than the folder and start with it: with folder "out/", "out/a.htm"
    // gives "a.htm", while "out/" itself gives empty. With an empty folder, each non-empty path is
    // its own name.
    if (path.size() <= folder_.size() || path.compare(0, folder_.size(), folder_) != 0) {
        return {};
    }
    return std::string_view(path).substr(folder_.size());
}

void SiteFiles::Commit(const std::string& path, std::string_view bytes) {
    const std::string_view name = RelativeName(path);
    if (name.empty()) {
        // Outside the folder the file is always written and never listed or journaled.
        ReplaceFile(path, bytes);
        ++changes_.written;
        return;
    }
    const ContentHash hash = HashContent(bytes);
    const ManifestEntry* before = previous_.Find(name);
    // A match needs a known entry, the same size and hash, and a file on disk whose stamp still
    // equals the listed one, so a file edited since the last export is written again.
    if (before != nullptr && before->known && before->stamp.size == bytes.size() &&
        before->hash == hash) {
        const std::optional<FileStamp> stamp = StampOfFile(path);
        if (stamp && *stamp == before->stamp) {
            current_.Set(name, *before);
            ++changes_.unchanged;
            return;
        }
    }
    FileStamp stamp;
    if (before == nullptr) {
        // The name is journaled before the file exists, so a kill after the file appears still
        // leaves it noted. A name already listed, even as unknown, is replaced instead.
        journal_.Append(name);
        stamp = WriteNewFile(path, bytes);
    } else {
        stamp = ReplaceFile(path, bytes);
    }
    current_.Set(name, ManifestEntry{true, stamp, hash});
    ++changes_.written;
}

std::string SiteFiles::BeginTemporary(const std::string& path) {
    const std::string_view name = RelativeName(path);
    if (!name.empty() && previous_.Find(name) == nullptr) {
        journal_.Append(name);
    }
    std::string temporary = TemporaryPathOf(path);
    // A leftover of a stopped export, of whatever kind, is not written through.
    ::unlink(temporary.c_str());
    // Only one temporary is pending at a time; Finish and Abandon delete it if it was never
    // committed or dropped.
    pendingTemporary_ = path;
    return temporary;
}

void SiteFiles::CommitTemporary(const std::string& path) {
    pendingTemporary_.clear();
    const std::string_view name = RelativeName(path);
    const std::string temporary = TemporaryPathOf(path);
    ManifestEntry entry;
    // A temporary that cannot be read gives an unknown entry, which never matches and is listed as
    // "- - -".
    entry.known = HashFile(temporary, entry.hash, entry.stamp.size);
    const ManifestEntry* before = name.empty() ? nullptr : previous_.Find(name);
    if (entry.known && before != nullptr && before->known &&
        before->stamp.size == entry.stamp.size && before->hash == entry.hash) {
        const std::optional<FileStamp> stamp = StampOfFile(path);
        if (stamp && *stamp == before->stamp) {
            ::unlink(temporary.c_str());
            current_.Set(name, *before);
            ++changes_.unchanged;
            return;
        }
    }
    const ContentHash hash = entry.hash;
    entry.stamp = RenameIntoPlace(path);
    entry.hash = hash;
    // Files outside the folder are counted but not listed.
    if (!name.empty()) {
        current_.Set(name, entry);
    }
    ++changes_.written;
}

void SiteFiles::DropTemporary(const std::string& path) {
    pendingTemporary_.clear();
    ::unlink(TemporaryPathOf(path).c_str());
}

void SiteFiles::RemoveTemporaries() {
    // After a stop, any listed name, journal names included, may have a leftover temporary; the
    // unlink of one that does not exist just fails.
    for (const SiteManifest* list : {&previous_, &current_}) {
        for (const auto& entry : list->entries()) {
            ::unlink(TemporaryPathOf(folder_ + entry.first).c_str());
        }
    }
}

void SiteFiles::RemoveStale(std::vector<std::string>& warnings) {
    for (const auto& [name, entry] : previous_.entries()) {
        if (current_.Find(name) != nullptr) {
            continue;
        }
        const std::string path = folder_ + name;
        // A file already gone (ENOENT) is not counted as removed, but its empty folders are still
        // removed.
        if (::unlink(path.c_str()) == 0) {
            ++changes_.removed;
        } else if (errno != ENOENT) {
            warnings.push_back("Old file not removed: " + path + ": " + std::strerror(errno));
            // Still ours: a later export tries again.
            current_.Set(name, entry);
            continue;
        }
        // The folders that held only this export's files go with them; rmdir keeps any
        // folder that still holds something.
        for (std::size_t cut = name.rfind(kPathSeparator); cut != std::string::npos && cut > 0;
             cut = name.rfind(kPathSeparator, cut - 1)) {
            if (::rmdir((folder_ + name.substr(0, cut)).c_str()) != 0) {
                break;
            }
        }
    }
}

bool SiteFiles::WriteManifest(std::string& problem) {
    try {
        ReplaceFile(manifestPath_, current_.Text());
    } catch (const HtmlStreamFailure& failure) {
        problem = failure.what();
        return false;
    }
    // Everything the journal named is in the list now.
    journal_.Remove();
    return true;
}

void SiteFiles::Finish(std::vector<std::string>& warnings) {
    // Set first, so the destructor does not abandon the export even if a step below throws.
    ended_ = true;
    if (!pendingTemporary_.empty()) {
        DropTemporary(pendingTemporary_);
    }
    if (!problem_.empty()) {
        warnings.push_back("File list of the last export not used (" + problem_ +
                           "): every file was written again and no old file was removed");
    }
    if (interrupted_) {
        RemoveTemporaries();
    }
    // Stale files are removed before the list is written, so entries kept after a failed removal
    // reach the list.
    RemoveStale(warnings);
    std::string problem;
    if (!WriteManifest(problem)) {
        warnings.push_back("File list not written: " + problem);
    }
}

void SiteFiles::Abandon() noexcept {
    ended_ = true;
    try {
        if (!pendingTemporary_.empty()) {
            DropTemporary(pendingTemporary_);
        }
        if (interrupted_) {
            RemoveTemporaries();
        }
        // Files this export did not reach keep their old entries, so a later export still owns
        // them and removes them when stale.
        for (const auto& [name, entry] : previous_.entries()) {
            if (current_.Find(name) == nullptr) {
                current_.Set(name, entry);
            }
        }
        std::string ignored;
        WriteManifest(ignored);
    } catch (...) {
        // Only memory can run out here; the previous list and the journal then stay as they
        // were, which the next export reads as after a stop.
    }
}

}  // namespace tavorin
