/*
 * Replaces a file by writing into a uniquely named temporary file beside it, syncing and closing
 * that file, renaming it over the target, and then syncing the folder. TemporaryFile guards every
 * early return: it closes a descriptor that is still open and unlinks the temporary path, unless
 * Commit was called after a successful rename. Each failure sets `error` to the path followed by
 * the strerror text of errno or of the filesystem error code.
 */
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "services/write_all.h"

namespace tavorin {

namespace {

std::string Describe(const std::filesystem::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// Closes the descriptor and removes the temporary file unless the write was committed.
class TemporaryFile {
  public:
    TemporaryFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Marks the descriptor as closed before calling close, so the destructor never closes it a
    // second time, even when close fails.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Commit() { committed_ = true; }

  private:
    std::string path_;
    int fd_;
    bool committed_ = false;
};

// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error, const BeforeRenameHook& beforeRename) {
    std::filesystem::path target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        // Resolves the link so that the rename replaces the file it points to, not the link
        // itself.
        target = std::filesystem::weakly_canonical(target, ec);
        if (ec) {
            error = Describe(path, ec.value());
            return false;
        }
    }

    std::string pattern = target.string() + ".tmp-XXXXXX";
    // mkstemp fills in the six X characters in place, so `pattern` then holds the real temporary
    // path handed to the guard.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = Describe(target, errno);
        return false;
    }
    TemporaryFile temporary(pattern, fd);

    struct stat existing {};
    // Copies only the permission bits of an existing target; when stat fails, the temporary keeps
    // the owner-only mode mkstemp gives it.
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(temporary.fd(), existing.st_mode & 07777);
    }

    // The bytes must reach the disk before any name points at them; otherwise a crash right after
    // the rename could leave an empty or partial file.
    if (!WriteAll(temporary.fd(), bytes) || ::fsync(temporary.fd()) != 0) {
        error = Describe(target, errno);
        return false;
    }
    if (!temporary.Close()) {
        error = Describe(target, errno);
        return false;
    }
    // Here the temporary file is complete but the target is unchanged, and returning lets the
    // guard delete the temporary file.
    if (beforeRename && !beforeRename()) {
        error = target.string() + ": write interrupted before the file was replaced";
        return false;
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        error = Describe(target, errno);
        return false;
    }
    // Commit runs only after the rename succeeds, because the temporary path is then gone and
    // unlink must not run.
    temporary.Commit();
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace tavorin
