#pragma once

#include <cstddef>
#include <string>

namespace tavorin {

// The folder separator of paths on disk: page file names, the output folder and the folders
// made for them. Link addresses always use "/" whatever this is.
inline constexpr char kPathSeparator = '/';

// Turns the file name in `text` from position `from` on into a link address.
inline void SeparatorsToSlashes(std::string& text, std::size_t from = 0) {
    if constexpr (kPathSeparator != '/') {
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] == kPathSeparator) {
                text[i] = '/';
            }
        }
    }
}

}  // namespace tavorin
