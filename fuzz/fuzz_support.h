#pragma once

// Shared set-up of the fuzz targets: one headless window manager for the whole process, the
// process-wide state reset before every input (so that an input behaves the same whatever
// ran before it), a file that holds the input for the code that only reads paths, and a check
// of UTF-8 well-formedness.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "charset/character_set.h"
#include "services/current_window_manager.h"
#include "services/headless_window_manager.h"

namespace tavorin::fuzz {

// The window manager of every target, made on first use.
inline HeadlessWindowManager& WindowManager() {
    static HeadlessWindowManager windowManager;
    return windowManager;
}

// Puts the process-wide state back to how a freshly started program has it.
inline void ResetProcessState() {
    SetCurrentWindowManager(WindowManager());
    SelectCharacterSet(CharacterEncoding::kAscii);
}

// Stops the run with `what` when `condition` is false: a broken promise is a finding.
inline void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// A file in memory holding the current input, reachable by a path for code that opens files.
class InputFile {
  public:
    InputFile() {
        fd_ = ::memfd_create("tavorin-fuzz-input", 0);
        Require(fd_ >= 0, "memfd_create");
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    // Replaces the file's contents by `bytes`.
    const std::string& Hold(const std::uint8_t* data, std::size_t size) {
        Require(::ftruncate(fd_, 0) == 0, "ftruncate");
        std::size_t done = 0;
        while (done < size) {
            const ssize_t written =
                ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            Require(written > 0, "pwrite");
            done += static_cast<std::size_t>(written);
        }
        return path_;
    }

  private:
    int fd_ = -1;
    std::string path_;
};

// True when `text` is well-formed UTF-8 (no surrogates, nothing above U+10FFFF, shortest form).
inline bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t low = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            low = 0x80;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            low = 0x800;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            low = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace tavorin::fuzz
