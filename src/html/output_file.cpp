#include "html/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
