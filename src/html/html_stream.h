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

class SiteFiles;

// Stream buffer of one HTML page file. It keeps no put area: every character or block the
// stream writes is appended at once to the page's text, which is held in memory until the page
// is closed and then written as a whole (oHtmlStrm::Close). Raises HtmlStreamFailure with "File
// name can not be empty" when text is written while no page is targeted.
class HtmlBuf final : public std::streambuf {
  public:
    // `bodyWritten` and `fileName` belong to the owning stream and must outlive the buffer.
    HtmlBuf(bool& bodyWritten, std::string& fileName);
    ~HtmlBuf() override;
    HtmlBuf(const HtmlBuf&) = delete;
    HtmlBuf& operator=(const HtmlBuf&) = delete;

    // Whether the current page received any text.
    bool Started() const { return started_; }
    // Writes `text` through the same path as the stream.
    void Write(std::string_view text);
    // The page's text so far.
    std::string_view Text() const { return page_; }
    // Forgets the page's text (keeping the memory for the next page).
    void Clear();
    // Keeps `text` back and writes it just before the next text that is written.
    void Defer(std::string_view text) { deferred_ += text; }
    void DropDeferred() { deferred_.clear(); }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize n) override;

  private:
    void Start();

    bool& bodyWritten_;
    std::string& fileName_;
    bool started_ = false;
    std::string page_;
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
// write starts it, WritePageHead (page_frame.h) marks the head as complete, Close finishes the
// page with "</BODY>\n</HTML>\n" and writes it when anything (other than deferred text)
// followed the head, and drops it otherwise. The page reaches the disk only then, as a whole,
// through the export's SiteFiles when one is set (SetSiteFiles), else by replacing the file
// (output_file.h).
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

    // Finishes the page (closing tags) and writes it when anything followed its head;
    // otherwise drops it, so that no file is made. Does nothing when no page is targeted.
    // Raises HtmlStreamFailure "Can not open file for writing: <path>" when the file cannot be
    // made and "Can not write file: <path>" when the finished page could not be written
    // completely; the page is dropped either way.
    void Close();
    // Drops the current page without writing anything (an export that failed).
    void Discard();

    // Where closed pages go; null (the default) writes each page on its own. `files` must
    // outlive the stream or be unset first.
    void SetSiteFiles(SiteFiles* files) { siteFiles_ = files; }

  private:
    SiteFiles* siteFiles_ = nullptr;
};

}  // namespace tavorin
