#include "html/make_folders.h"

#include <sys/stat.h>

#include <cerrno>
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
    const int reason = errno;
    // The parent may be missing too; an existing folder fails at every level, so a file that
    // cannot be opened for another reason ends with false.
    if (MakeFolders(folder) && CreateFolder(folder)) {
        return true;
    }
    // "Missing parent" says less than why the parent could not be made.
    if (reason != ENOENT) {
        errno = reason;
    }
    return false;
}

}  // namespace tavorin
