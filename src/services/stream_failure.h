#pragma once

#include <ios>
#include <string>
#include <string_view>
#include <system_error>

namespace tavorin {

// `text` followed by the system's reason for `systemError` (an errno value) in parentheses,
// e.g. "... (No such file or directory)"; `text` alone when `systemError` is 0.
inline std::string WithSystemReason(std::string text, int systemError) {
    if (systemError != 0) {
        text += " (" + std::generic_category().message(systemError) + ")";
    }
    return text;
}

// The stream failure raised when a file cannot be opened, read or written. It is a
// std::ios_base::failure (code std::io_errc::stream), and its what() is always the given text
// followed by ": iostream stream error", the same on every standard library, because that full
// text reaches the user in the "Import failed" box. When the system said why (`systemError`,
// an errno value), its reason follows in parentheses.
class StreamFailure : public std::ios_base::failure {
  public:
    explicit StreamFailure(std::string_view text, int systemError = 0)
        : std::ios_base::failure(std::string(text)),
          message_(WithSystemReason(std::string(text) + ": iostream stream error", systemError)) {}

    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

}  // namespace tavorin
