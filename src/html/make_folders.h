#pragma once

#include <string_view>

namespace tavorin {

// Creates the folder that holds `filePath` (everything before its last kPathSeparator),
// making missing parent folders first. True when the folder was created by this call; false
// when `filePath` has no separator or a folder could not be created, which includes the case
// where the folder already exists. After false, errno says why the nearest folder that could
// not be made failed (EEXIST when the folder was there).
bool MakeFolders(std::string_view filePath);

}  // namespace tavorin
