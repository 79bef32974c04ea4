#include "html/make_folders.h"

#include <sys/stat.h>

#include <string>

#include "pages/path_separator.h"

namespace tavorin {

namespace {

bool CreateFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

}  // namespace

bool MakeFolders(std::string_view filePath) {
    const std::size_t cut = filePath.rfind(kPathSeparator);
    if (cut == std::string_view::npos) {
        return false;
    }
    const std::string folder(filePath.substr(0, cut));
    if (CreateFolder(folder)) {
        return true;
    }
    // The parent may be missing too; an existing folder fails at every level, so a file that
    // cannot be opened for another reason ends with false.
    return MakeFolders(folder) && CreateFolder(folder);
}

}  // namespace tavorin
