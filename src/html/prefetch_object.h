#pragma once

#include <cstddef>

namespace tavorin {

// Asks the processor to start bringing every cache line of `*object` closer, without waiting
// for them. A hint only: it reads nothing the program can see and never faults, so a pointer
// to a record about to be visited may be passed long before the visit.
template <class T>
inline void PrefetchObject(const T* object) {
    constexpr std::size_t kLine = 64;
    const char* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t at = 0; at < sizeof(T); at += kLine) {
        __builtin_prefetch(bytes + at);
    }
    // An object that does not start on a line boundary reaches into one more line.
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace tavorin
