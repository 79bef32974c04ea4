#pragma once

#include <cstdio>
#include <ios>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace tavorin {

// The failure raised when a page cannot be opened or written. It is the standard stream
// failure; `what()` is exactly the message given (the library's own failure would append
// ": iostream error"), followed by the system's reason in parentheses when `systemError` (an
// errno value) is not 0.
class HtmlStreamFailure : public std::ios_base::failure {
  public:
    explicit HtmlStreamFailure(std::string message, int systemError = 0);
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// Stream buffer of one HTML page file. It keeps no put area: every character or block the
// stream writes goes straight to the C stream, whose own buffer batches the disk writes.
// The file is opened (truncated) on the first write; missing folders are made on the way.
// Raises HtmlStreamFailure with "File name can not be empty" when no page is targeted, with
// "Can not open file for writing: <path> (<the system's reason>)" when the file cannot be
// created, and with
// "Can not write file: <path>" when the C stream reports a write error.
class HtmlBuf final : public std::streambuf {
  public:
    // `bodyWritten` and `fileName` belong to the owning stream and must outlive the buffer.
    HtmlBuf(bool& bodyWritten, std::string& fileName);
    ~HtmlBuf() override;
    HtmlBuf(const HtmlBuf&) = delete;
    HtmlBuf& operator=(const HtmlBuf&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Writes `text` through the same path as the stream (opening the file if needed).
    void Write(std::string_view text);
    // Closes the file if open. False when a write or the close failed, so that text was lost.
    bool CloseFile();
    // Keeps `text` back and writes it just before the next text that is written.
    void Defer(std::string_view text) { deferred_ += text; }
    void DropDeferred() { deferred_.clear(); }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize n) override;

  private:
    void OpenIfNeeded();
    void WriteBlock(const char* data, std::size_t size);
    void WriteDeferred();

    bool& bodyWritten_;
    std::FILE* file_ = nullptr;
    std::string& fileName_;
    // The C stream's buffer, made at the first open and reused by every page.
    std::unique_ptr<char[]> fileBuffer_;
    // Text held back by Defer.
    std::string deferred_;
};

// Base that holds the stream's state, so that it exists before the output stream is bound
// to the buffer.
class oHtmlStreamPrivateContainer {
  protected:
    oHtmlStreamPrivateContainer();
    ~oHtmlStreamPrivateContainer();

    // True once the file was opened or anything was written since the page head.
    bool bodyWritten_ = false;
    // Full path of the page; empty when no page is targeted.
    std::string fileName_;
    std::unique_ptr<HtmlBuf> buffer_;
};

// Output stream of one HTML page at a time. Lifecycle: SetFileName targets a page, the first
// write opens it, WritePageHead (page_frame.h) marks the head as complete, Close finishes the
// page with "</BODY>\n</HTML>\n" when anything (other than deferred text) followed the head and
// deletes it otherwise.
// The same stream is then re-targeted. Stream failures are raised as HtmlStreamFailure (the
// stream's exception mask includes badbit). Text is written as given, without escaping.
class oHtmlStrm : private oHtmlStreamPrivateContainer, public std::ostream {
  public:
    oHtmlStrm();
    // Closes the current page; a failure at this point is dropped (the destructor also runs
    // while an earlier failure unwinds).
    ~oHtmlStrm() override;
    oHtmlStrm(const oHtmlStrm&) = delete;
    oHtmlStrm& operator=(const oHtmlStrm&) = delete;

    // Targets the page at `path` without opening or closing anything; close the previous page
    // first. Clears a failed state left by an earlier page.
    void SetFileName(std::string_view path);
    const std::string& FileName() const { return fileName_; }
    bool BodyWritten() const { return bodyWritten_; }
    // Called by WritePageHead once the head is written: a page that gets nothing more is
    // deleted by Close.
    void MarkHeadComplete() { bodyWritten_ = false; }

    // Text that only divides entries (the separator block on a chart or notes page): it is
    // written before the next text that follows on this page, or before the closing tags when
    // the page has a body; it alone never gives a page a body, so a page that receives
    // nothing else is still deleted by Close.
    void WriteDeferred(std::string_view text) { buffer_->Defer(text); }

    // Finishes the page (closing tags) when anything followed its head; otherwise deletes the
    // page file this stream created. Does nothing when no page is targeted. Raises
    // HtmlStreamFailure "Can not write file: <path>" when the finished page could not be
    // written completely.
    void Close();
};

}  // namespace tavorin
