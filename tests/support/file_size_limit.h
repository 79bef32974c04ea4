#pragma once

// A full disk for one test, on any file system and for any user (root included): while a
// FileSizeLimit lives, no file of this process may grow beyond the given size. A write that
// would fails with EFBIG, as a write to a full disk fails with ENOSPC; the SIGXFSZ signal that
// the system also sends is ignored meanwhile.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace tavorin::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::size_t bytes) {
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace tavorin::testing
