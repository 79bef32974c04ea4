#pragma once

#include <ios>
#include <string>
#include <string_view>

namespace tavorin {

// The stream failure raised when a file cannot be opened, read or written. It is a
// std::ios_base::failure (code std::io_errc::stream), and its what() is always the given text
// followed by ": iostream stream error", the same on every standard library, because that full
// text reaches the user in the "Import failed" box.
class StreamFailure : public std::ios_base::failure {
  public:
    explicit StreamFailure(std::string_view text)
        : std::ios_base::failure(std::string(text)),
          message_(std::string(text) + ": iostream stream error") {}

    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

}  // namespace tavorin
