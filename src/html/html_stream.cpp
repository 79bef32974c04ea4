#include "html/html_stream.h"

#include <locale>
#include <utility>

#include "html/output_file.h"
#include "html/site_files.h"
#include "services/stream_failure.h"

namespace tavorin {

HtmlStreamFailure::HtmlStreamFailure(std::string message, int systemError)
    : std::ios_base::failure(message),
      message_(WithSystemReason(std::move(message), systemError)) {}

HtmlBuf::HtmlBuf(bool& bodyWritten, std::string& fileName)
    : bodyWritten_(bodyWritten), fileName_(fileName) {}

HtmlBuf::~HtmlBuf() {
    fileName_.clear();
    bodyWritten_ = false;
}

void HtmlBuf::Start() {
    if (fileName_.empty()) {
        throw HtmlStreamFailure("File name can not be empty");
    }
    started_ = true;
    bodyWritten_ = true;
}

void HtmlBuf::Clear() {
    page_.clear();
    deferred_.clear();
    started_ = false;
}

HtmlBuf::int_type HtmlBuf::overflow(int_type c) {
    if (!started_) {
        Start();
    }
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    // Page text is UTF-8 as held by the tree and the output conversion copies every byte
    // unchanged, so the bytes are kept as they are.
    if (!deferred_.empty()) {
        page_ += deferred_;
        deferred_.clear();
    }
    page_ += traits_type::to_char_type(c);
    bodyWritten_ = true;
    return c;
}

std::streamsize HtmlBuf::xsputn(const char* data, std::streamsize n) {
    if (!started_) {
        Start();
    }
    if (n <= 0) {
        return n;
    }
    if (!deferred_.empty()) {
        page_ += deferred_;
        deferred_.clear();
    }
    bodyWritten_ = true;
    page_.append(data, static_cast<std::size_t>(n));
    return n;
}

void HtmlBuf::Write(std::string_view text) {
    xsputn(text.data(), static_cast<std::streamsize>(text.size()));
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
    buffer_->Clear();
    bodyWritten_ = false;
    fileName_.assign(path);
}

void oHtmlStrm::Close() {
    // A failure raised by an earlier write leaves the stream bad; closing must still work.
    clear();
    if (!bodyWritten_) {
        Discard();
        return;
    }
    buffer_->Write("</BODY>\n</HTML>\n");
    const std::string path = std::move(fileName_);
    fileName_.clear();
    bodyWritten_ = false;
    // The page is dropped whether or not it could be written.
    struct Dropper {
        HtmlBuf& buffer;
        ~Dropper() { buffer.Clear(); }
    } dropper{*buffer_};
    if (siteFiles_ != nullptr) {
        siteFiles_->Commit(path, buffer_->Text());
    } else {
        ReplaceFile(path, buffer_->Text());
    }
}

void oHtmlStrm::Discard() {
    clear();
    buffer_->Clear();
    bodyWritten_ = false;
    fileName_.clear();
}

}  // namespace tavorin
