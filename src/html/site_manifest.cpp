/*
 * Reads and writes the file list of an output folder. The list is a header line followed by one
 * line per file, "size hash seconds.nanoseconds path", or "- - - path" for a file whose state is
 * unknown. ReadListFile reads a regular file whole, NextLine splits text into lines, and
 * IsSitePath accepts only relative paths that stay inside the folder. Read skips damaged lines
 * rather than rejecting the whole list, and Text writes the entries back in the map's order in the
 * same format.
 */
#include "html/site_manifest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace tavorin {

namespace {

// The first line must equal this exactly; any other header makes Read reject the list.
constexpr std::string_view kHeader =
    "# Tavorin file list 1: size, hash, modification time and path of each file that the last "
    "export made in this folder";

// Rejects empty text, trailing characters and negative values: "12x" stops early, and "-5" parses
// but fails the check.
bool ParseNumber(std::string_view text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end && value >= 0;
}

// "<seconds>.<nanoseconds>" with nine digits after the point.
bool ParseTime(std::string_view text, FileStamp& stamp) {
    const std::size_t point = text.find('.');
    // Exactly nine digits after the point: "12.000000500" gives 12 seconds and 500 nanoseconds,
    // while "12.5" is rejected.
    if (point == std::string_view::npos || text.size() - point - 1 != 9) {
        return false;
    }
    return ParseNumber(text.substr(0, point), stamp.seconds) &&
           ParseNumber(text.substr(point + 1), stamp.nanoseconds);
}

// Cuts the next field, up to a blank, from the front of `line`.
std::string_view NextField(std::string_view& line) {
    // A single blank separates fields; two blanks in a row give an empty field, which then fails
    // to parse.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        const std::string_view field = line;
        line = {};
        return field;
    }
    const std::string_view field = line.substr(0, blank);
    line.remove_prefix(blank + 1);
    return field;
}

bool ParseEntry(std::string_view line, std::string_view& path, ManifestEntry& entry) {
    const std::string_view size = NextField(line);
    const std::string_view hash = NextField(line);
    const std::string_view time = NextField(line);
    // The path is the rest of the line, so it may hold blanks.
    path = line;
    if (size == "-" && hash == "-" && time == "-") {
        entry = ManifestEntry{};
        return true;
    }
    std::int64_t bytes = 0;
    // Set before parsing; when parsing fails, the caller drops the entry.
    entry.known = true;
    if (!ParseNumber(size, bytes) || !ContentHash::FromHex(hash, entry.hash) ||
        !ParseTime(time, entry.stamp)) {
        return false;
    }
    entry.stamp.size = static_cast<std::uint64_t>(bytes);
    return true;
}

}  // namespace

ListFile ReadListFile(const std::string& path, std::string& text) {
    // Only a regular file of our own: a link or a device (endless bytes) is not a list.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? ListFile::kMissing : ListFile::kUnreadable;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        // Read reports EINVAL as "not a regular file".
        errno = EINVAL;
        return ListFile::kUnreadable;
    }
    text.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // At most the size that fstat gave is read; a file that shrinks meanwhile ends short and is
    // reported as unreadable.
    while (done < text.size()) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    // Saved before close can change errno; a short read that left errno at 0 is reported as EIO.
    const int readError = errno;
    ::close(fd);
    if (done != text.size()) {
        errno = readError == 0 ? EIO : readError;
        return ListFile::kUnreadable;
    }
    return ListFile::kRead;
}

// "a\nb" gives "a" and leaves "b"; a last line without a line feed is taken whole, and a final
// line feed leaves nothing behind. The zero bytes after a journal's names come out as one line,
// which IsSitePath rejects.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

bool IsSitePath(std::string_view path) {
    // Refused: empty or absolute paths, control characters, DEL, backslashes, and any empty, "."
    // or ".." part, so "a//b", "a/" and "../x" all fail.
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    std::size_t start = 0;
    // The <= lets a trailing '/' produce a final empty part, which is then rejected.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

SiteManifest SiteManifest::Read(const std::string& path, std::string& problem) {
    SiteManifest manifest;
    std::string text;
    switch (ReadListFile(path, text)) {
        case ListFile::kMissing:
            // A missing list is no problem: the list is simply empty.
            return manifest;
        case ListFile::kUnreadable:
            problem =
                path + ": " +
                (errno == EINVAL || errno == ELOOP ? "not a regular file" : std::strerror(errno));
            return manifest;
        case ListFile::kRead:
            break;
    }
    std::string_view rest = text;
    if (NextLine(rest) != kHeader) {
        problem = path + ": not a Tavorin file list";
        return manifest;
    }
    while (!rest.empty()) {
        const std::string_view line = NextLine(rest);
        std::string_view file;
        ManifestEntry entry;
        // A damaged line only costs that file a rewrite (or, when it is stale, its removal).
        if (ParseEntry(line, file, entry) && IsSitePath(file)) {
            manifest.Set(file, entry);
        }
    }
    return manifest;
}

std::string SiteManifest::Text() const {
    std::string text(kHeader);
    text += '\n';
    // Enough for any 64-bit value in decimal, which has at most 20 digits.
    char number[24];
    for (const auto& [path, entry] : entries_) {
        if (!entry.known) {
            // The same three dashes that ParseEntry reads back as an unknown entry.
            text += "- - - ";
        } else {
            text.append(number,
                        std::to_chars(number, number + sizeof number, entry.stamp.size).ptr);
            text += ' ';
            text += entry.hash.ToHex();
            text += ' ';
            text.append(number,
                        std::to_chars(number, number + sizeof number, entry.stamp.seconds).ptr);
            char nanoseconds[16];
            // Zero-padded to nine digits to match ParseTime: 500 becomes ".000000500 ".
            std::snprintf(nanoseconds, sizeof nanoseconds, ".%09lld ",
                          static_cast<long long>(entry.stamp.nanoseconds));
            text += nanoseconds;
        }
        text += path;
        text += '\n';
    }
    return text;
}

const ManifestEntry* SiteManifest::Find(std::string_view path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : &found->second;
}

// An existing entry is overwritten; otherwise the path is copied into the map.
void SiteManifest::Set(std::string_view path, const ManifestEntry& entry) {
    const auto found = entries_.find(path);
    if (found != entries_.end()) {
        found->second = entry;
    } else {
        entries_.emplace(std::string(path), entry);
    }
}

void SiteManifest::Erase(std::string_view path) {
    const auto found = entries_.find(path);
    if (found != entries_.end()) {
        entries_.erase(found);
    }
}

}  // namespace tavorin
