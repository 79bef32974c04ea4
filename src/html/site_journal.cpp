#include "html/site_journal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "html/make_folders.h"

namespace tavorin {

namespace {

// The mapping grows by at least this much; the new names of a site of a million people take
// about 1.5 MB.
constexpr std::size_t kGrowth = std::size_t{1} << 20;

// Where the names of the journal at `fd` end: after its last line feed. What follows is the
// zero bytes of a mapping, or a name that was being noted when its export was stopped (whose
// file was never made); new names are written over it.
bool EndOfNames(int fd, std::size_t size, std::size_t& end) {
    std::string text(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, text.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    const std::size_t lastLine = text.rfind('\n');
    end = lastLine == std::string::npos ? 0 : lastLine + 1;
    return true;
}

}  // namespace

SiteJournal::SiteJournal(std::string path) : path_(std::move(path)) {}

SiteJournal::~SiteJournal() {
    Unmap();
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void SiteJournal::Unmap() {
    if (map_ != nullptr) {
        ::munmap(map_, mapped_);
        map_ = nullptr;
        mapped_ = 0;
    }
}

bool SiteJournal::Open() {
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    fd_ = ::open(path_.c_str(), kFlags, 0666);
    if (fd_ < 0 && errno == ENOENT && MakeFolders(path_)) {
        fd_ = ::open(path_.c_str(), kFlags, 0666);
    }
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) ||
        !EndOfNames(fd_, static_cast<std::size_t>(status.st_size), used_)) {
        return false;
    }
    if (!Reserve(1)) {
        // Without a mapping each name is written; the zero bytes a failed attempt may have
        // added go again.
        Unmap();
        return ::ftruncate(fd_, static_cast<off_t>(used_)) == 0;
    }
    return true;
}

bool SiteJournal::Reserve(std::size_t more) {
    if (map_ != nullptr && used_ + more <= mapped_) {
        return true;
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t size = std::max(mapped_ * 2, used_ + more + kGrowth);
    size = (size + page - 1) / page * page;
    // The blocks are allocated now, not when the mapping is first written: a full disk is then
    // an error here, where a store into a mapping of a file with holes would end the process.
    if (::posix_fallocate(fd_, static_cast<off_t>(used_), static_cast<off_t>(size - used_)) != 0) {
        return false;
    }
    Unmap();
    void* map = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED) {
        return false;
    }
    map_ = static_cast<char*>(map);
    mapped_ = size;
    return true;
}

void SiteJournal::Append(std::string_view name) {
    if (failed_) {
        return;
    }
    if (fd_ < 0 && !Open()) {
        failed_ = true;
        return;
    }
    const std::size_t length = name.size() + 1;
    if (map_ != nullptr) {
        if (Reserve(length)) {
            std::memcpy(map_ + used_, name.data(), name.size());
            map_[used_ + name.size()] = '\n';
            used_ += length;
            return;
        }
        // The file as it is holds every name so far; the rest are written.
        Unmap();
        if (::ftruncate(fd_, static_cast<off_t>(used_)) != 0) {
            failed_ = true;
            return;
        }
    }
    std::string line(name);
    line += '\n';
    if (::pwrite(fd_, line.data(), line.size(), static_cast<off_t>(used_)) !=
        static_cast<ssize_t>(line.size())) {
        failed_ = true;
        return;
    }
    used_ += length;
}

void SiteJournal::Remove() {
    Unmap();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(path_.c_str());
}

}  // namespace tavorin
