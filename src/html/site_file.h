#pragma once

#include <string>
#include <string_view>

#include "html/html_stream.h"

namespace tavorin {

// One file of the site that is not a page (the bundled style sheet, the search scripts and
// name shards), written through the same stream buffer as the pages: opened on the first
// write with its folders made on the way, and failing with the same HtmlStreamFailure
// messages. Unlike a page it gets no closing tags and is kept even when empty.
class SiteFile {
  public:
    explicit SiteFile(std::string path);
    // Closes the file; a failure at this point is dropped (it may run while one unwinds).
    ~SiteFile();
    SiteFile(const SiteFile&) = delete;
    SiteFile& operator=(const SiteFile&) = delete;

    void Write(std::string_view text) { buffer_.Write(text); }
    // Creates the file if nothing was written, then closes it. Raises HtmlStreamFailure
    // "Can not write file: <path>" when its text did not all reach the disk.
    void Close();

  private:
    bool opened_ = false;
    std::string path_;
    HtmlBuf buffer_;
};

// Writes `text` as the whole file at `path`.
void WriteSiteFile(std::string path, std::string_view text);

}  // namespace tavorin
