#include "html/html_stream.h"

#include <cerrno>
#include <cstdio>
#include <locale>
#include <utility>

#include "html/make_folders.h"
#include "services/stream_failure.h"

namespace tavorin {

namespace {

// The C stream's buffer: large enough that most pages reach the disk in one or two writes
// instead of one per 4 KB.
constexpr std::size_t kFileBufferSize = std::size_t{256} << 10;

// Single-threaded use per page: the unlocked form spares a lock per write.
std::size_t WriteBytes(const char* data, std::size_t size, std::FILE* file) {
#if defined(__GLIBC__)
    return ::fwrite_unlocked(data, 1, size, file);
#else
    return std::fwrite(data, 1, size, file);
#endif
}

}  // namespace

HtmlStreamFailure::HtmlStreamFailure(std::string message, int systemError)
    : std::ios_base::failure(message),
      message_(WithSystemReason(std::move(message), systemError)) {}

HtmlBuf::HtmlBuf(bool& bodyWritten, std::string& fileName)
    : bodyWritten_(bodyWritten), fileName_(fileName) {}

HtmlBuf::~HtmlBuf() {
    CloseFile();
    fileName_.clear();
    bodyWritten_ = false;
}

void HtmlBuf::OpenIfNeeded() {
    if (file_ != nullptr) {
        return;
    }
    if (fileName_.empty()) {
        throw HtmlStreamFailure("File name can not be empty");
    }
    file_ = std::fopen(fileName_.c_str(), "w");
    if (file_ == nullptr) {
        int reason = errno;
        // The usual cause is a sub-folder that does not exist yet.
        if (MakeFolders(fileName_)) {
            file_ = std::fopen(fileName_.c_str(), "w");
            reason = errno;
        } else if (reason == ENOENT && errno != EEXIST) {
            // A missing folder is explained by why it could not be made.
            reason = errno;
        }
        if (file_ == nullptr) {
            throw HtmlStreamFailure("Can not open file for writing: " + fileName_, reason);
        }
    }
    if (fileBuffer_ == nullptr) {
        fileBuffer_ = std::make_unique_for_overwrite<char[]>(kFileBufferSize);
    }
    // Only the size matters; should the library refuse, its own buffer serves as well.
    std::setvbuf(file_, fileBuffer_.get(), _IOFBF, kFileBufferSize);
    bodyWritten_ = true;
}

void HtmlBuf::WriteBlock(const char* data, std::size_t size) {
    // Page text is UTF-8 as held by the tree and the output conversion copies every byte
    // unchanged, so the bytes go to the C stream as they are, without a converted copy.
    if (WriteBytes(data, size, file_) != size) {
        throw HtmlStreamFailure("Can not write file: " + fileName_);
    }
}

void HtmlBuf::WriteDeferred() {
    WriteBlock(deferred_.data(), deferred_.size());
    deferred_.clear();
}

HtmlBuf::int_type HtmlBuf::overflow(int_type c) {
    OpenIfNeeded();
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    if (!deferred_.empty()) {
        WriteDeferred();
    }
    const char byte = traits_type::to_char_type(c);
    WriteBlock(&byte, 1);
    bodyWritten_ = true;
    return c;
}

std::streamsize HtmlBuf::xsputn(const char* data, std::streamsize n) {
    OpenIfNeeded();
    if (n <= 0) {
        return n;
    }
    if (!deferred_.empty()) {
        WriteDeferred();
    }
    bodyWritten_ = true;
    WriteBlock(data, static_cast<std::size_t>(n));
    return n;
}

void HtmlBuf::Write(std::string_view text) {
    xsputn(text.data(), static_cast<std::streamsize>(text.size()));
}

bool HtmlBuf::CloseFile() {
    if (file_ == nullptr) {
        return true;
    }
    const bool writeFailed = std::ferror(file_) != 0;
    const bool closeFailed = std::fclose(file_) != 0;
    file_ = nullptr;
    return !writeFailed && !closeFailed;
}

oHtmlStreamPrivateContainer::oHtmlStreamPrivateContainer()
    : buffer_(std::make_unique<HtmlBuf>(bodyWritten_, fileName_)) {}

oHtmlStreamPrivateContainer::~oHtmlStreamPrivateContainer() = default;

oHtmlStrm::oHtmlStrm() : std::ostream(buffer_.get()) {
    // Pages must not depend on a global C++ locale (digit grouping in numbers).
    imbue(std::locale::classic());
    exceptions(std::ios_base::badbit);
}

oHtmlStrm::~oHtmlStrm() {
    try {
        Close();
    } catch (...) {
        // Nothing can be reported from here; an explicit Close reports the same failure.
    }
}

void oHtmlStrm::SetFileName(std::string_view path) {
    clear();
    buffer_->DropDeferred();
    fileName_.assign(path);
}

void oHtmlStrm::Close() {
    // A failure raised by an earlier write leaves the stream bad; closing must still work.
    clear();
    if (bodyWritten_) {
        const std::string path = fileName_;
        bool written = true;
        try {
            buffer_->Write("</BODY>\n</HTML>\n");
        } catch (const HtmlStreamFailure&) {
            written = false;
        }
        written = buffer_->CloseFile() && written;
        bodyWritten_ = false;
        fileName_.clear();
        if (!written) {
            throw HtmlStreamFailure("Can not write file: " + path);
        }
        return;
    }
    buffer_->DropDeferred();
    if (fileName_.empty()) {
        return;
    }
    // Only a file this stream created is deleted: a page that could not be opened may be
    // someone else's file.
    const bool created = buffer_->IsOpen();
    buffer_->CloseFile();
    if (created) {
        std::remove(fileName_.c_str());
    }
    fileName_.clear();
}

}  // namespace tavorin
