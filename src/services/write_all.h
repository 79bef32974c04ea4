#pragma once

#include <string_view>

namespace tavorin {

// Writes all of `bytes` to the open file descriptor `fd`, going on after partial writes and
// interrupted calls. False (with errno set) when a write fails.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace tavorin
