/*
 * Writes one file of the site that is not a page through an HtmlBuf that opens it only on the
 * first write; Close creates an empty file when nothing was written, and turns a failed close into
 * HtmlStreamFailure.
 */
#include "html/site_file.h"

#include <utility>

namespace tavorin {

SiteFile::SiteFile(std::string path) : path_(std::move(path)), buffer_(opened_, path_) {}

SiteFile::~SiteFile() {
    buffer_.CloseFile();
}

void SiteFile::Close() {
    if (!buffer_.IsOpen()) {
        buffer_.Write({});
    }
    if (!buffer_.CloseFile()) {
        throw HtmlStreamFailure("Can not write file: " + path_);
    }
}

void WriteSiteFile(std::string path, std::string_view text) {
    SiteFile file(std::move(path));
    file.Write(text);
    file.Close();
}

}  // namespace tavorin
