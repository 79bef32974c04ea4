#pragma once

namespace tavorin {

// The folder separator of paths on disk: page file names, the output folder and the folders
// made for them. Link addresses always use "/" whatever this is.
inline constexpr char kPathSeparator = '/';

}  // namespace tavorin
