#include "html/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>

#include "html/html_stream.h"
#include "html/make_folders.h"
#include "pages/path_separator.h"
#include "services/write_all.h"

namespace tavorin {

namespace {

constexpr std::string_view kTemporarySuffix = ".tavorin-new";

FileStamp StampOf(const struct stat& status) {
    return FileStamp{static_cast<std::uint64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec),
                     static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

// A new file at `temporary`; one left by an export that was stopped (of whatever kind, a link
// included) is removed first rather than written through. On failure, `reason` is the errno
// value that explains it.
int CreateTemporary(const std::string& temporary, int& reason) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kFlags, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0) {
        fd = ::open(temporary.c_str(), kFlags, 0666);
    }
    if (fd >= 0) {
        return fd;
    }
    reason = errno;
    if (reason == ENOENT) {
        // The usual cause is a sub-folder that does not exist yet.
        if (MakeFolders(temporary)) {
            fd = ::open(temporary.c_str(), kFlags, 0666);
            reason = errno;
        } else if (errno != EEXIST) {
            // A missing folder is explained by why it could not be made.
            reason = errno;
        }
    }
    return fd;
}

// How this system lets a process give a name to a file it opened without one: through the
// descriptor itself (Linux 6.10 on, or a privileged process), else through the file's link in
// /proc. Found with the first file and kept for the process.
enum class Naming { kUnknown, kByDescriptor, kThroughProc, kUnavailable };
std::atomic<Naming> naming{Naming::kUnknown};

bool LinkByDescriptor(int fd, const std::string& target) {
    return ::linkat(fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0;
}

bool LinkThroughProc(int fd, const std::string& target) {
    char link[32] = "/proc/self/fd/";
    constexpr std::size_t kPrefix = sizeof "/proc/self/fd/" - 1;
    *std::to_chars(link + kPrefix, link + sizeof link - 1, fd).ptr = '\0';
    return ::linkat(AT_FDCWD, link, AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Gives the nameless open file `fd` the name `target`. False with errno when it cannot: EEXIST
// when the name is taken.
bool NameOpenFile(int fd, const std::string& target) {
    switch (naming.load(std::memory_order_relaxed)) {
        case Naming::kByDescriptor:
            return LinkByDescriptor(fd, target);
        case Naming::kThroughProc:
            return LinkThroughProc(fd, target);
        case Naming::kUnavailable:
            errno = EOPNOTSUPP;
            return false;
        case Naming::kUnknown:
            break;
    }
    if (LinkByDescriptor(fd, target)) {
        naming = Naming::kByDescriptor;
        return true;
    }
    // A refusal of the way itself is ENOENT (older kernels) or EPERM; anything else, such as a
    // name that is taken, says nothing about it.
    if (errno != ENOENT && errno != EPERM) {
        return false;
    }
    if (LinkThroughProc(fd, target)) {
        naming = Naming::kThroughProc;
        return true;
    }
    if (errno == ENOENT || errno == EPERM || errno == EACCES) {
        naming = Naming::kUnavailable;
    }
    return false;
}

// The folder that holds `path`.
std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.rfind(kPathSeparator);
    if (cut == std::string::npos) {
        return ".";
    }
    return cut == 0 ? path.substr(0, 1) : path.substr(0, cut);
}

}  // namespace

std::string TemporaryPathOf(std::string_view path) {
    const std::size_t cut = path.rfind(kPathSeparator);
    const std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
    std::string temporary(path.substr(0, nameStart));
    if (path.substr(nameStart).substr(0, 1) != ".") {
        temporary += '.';
    }
    temporary += path.substr(nameStart);
    temporary += kTemporarySuffix;
    return temporary;
}

FileStamp ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryPathOf(path);
    int reason = 0;
    const int fd = CreateTemporary(temporary, reason);
    if (fd < 0) {
        throw HtmlStreamFailure("Can not open file for writing: " + path, reason);
    }
    struct stat status {};
    const bool written = WriteAll(fd, bytes) && ::fstat(fd, &status) == 0;
    // The close reports write errors that a file system only finds at the end.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        throw HtmlStreamFailure("Can not write file: " + path);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = errno;
        ::unlink(temporary.c_str());
        throw HtmlStreamFailure("Can not open file for writing: " + path, reason);
    }
    return StampOf(status);
}

FileStamp WriteNewFile(const std::string& path, std::string_view bytes) {
    if (naming.load(std::memory_order_relaxed) == Naming::kUnavailable) {
        return ReplaceFile(path, bytes);
    }
    const int fd = ::open(FolderOf(path).c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A folder still to be made, one that cannot be written, or a file system without
        // nameless files: ReplaceFile makes the folder or names the failure.
        return ReplaceFile(path, bytes);
    }
    struct stat status {};
    if (!WriteAll(fd, bytes) || ::fstat(fd, &status) != 0) {
        ::close(fd);
        throw HtmlStreamFailure("Can not write file: " + path);
    }
    if (!NameOpenFile(fd, path)) {
        if (errno != EEXIST) {
            ::close(fd);
            return ReplaceFile(path, bytes);
        }
        // The name is taken: the whole file goes to the temporary name, then over the old one.
        const std::string temporary = TemporaryPathOf(path);
        if (!NameOpenFile(fd, temporary) &&
            !(errno == EEXIST && ::unlink(temporary.c_str()) == 0 && NameOpenFile(fd, temporary))) {
            ::close(fd);
            return ReplaceFile(path, bytes);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            const int reason = errno;
            ::unlink(temporary.c_str());
            ::close(fd);
            throw HtmlStreamFailure("Can not open file for writing: " + path, reason);
        }
    }
    if (::close(fd) != 0) {
        // Only a file system that reports write errors this late gets here: the page must not
        // stay cut.
        ::unlink(path.c_str());
        throw HtmlStreamFailure("Can not write file: " + path);
    }
    return StampOf(status);
}

FileStamp RenameIntoPlace(const std::string& path) {
    const std::string temporary = TemporaryPathOf(path);
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        throw HtmlStreamFailure("Can not open file for writing: " + path, reason);
    }
    return StampOf(status);
}

std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return StampOf(status);
}

}  // namespace tavorin
