#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "services/window_manager_interface.h"

namespace tavorin {

// Reads a GEDCOM file line by line. The first bytes of the file tell how its characters are
// stored; the signatures are tested in this order, the first match wins (skip = bytes of the
// byte-order mark passed over):
//
//    1  FF FE 00 00  UTF-32 little-endian, skip 4     6  FE FF 00 30  UTF-16 big-endian, skip 2
//    2  00 00 FE FF  UTF-32 big-endian, skip 4        7  EF BB BF 30  8-bit, skip 3
//    3  30 00 00 00  UTF-32 little-endian             8  30 00        UTF-16 little-endian
//    4  00 00 00 30  UTF-32 big-endian                9  00 30        UTF-16 big-endian
//    5  FF FE 30 00  UTF-16 little-endian, skip 2    10  30           8-bit
//
// Lines of 8-bit files are delivered as the raw bytes (the header's CHAR line decides what
// they mean); lines of UTF-16 and UTF-32 files are delivered as NFC-normalised UTF-8, made by
// the window manager's WideToUtf8 (text made only of characters below U+0300 is already NFC
// and is encoded directly).
//
// Line ends: the first line end of the file decides. A CR not followed by LF makes CR the line
// end (an LF directly after a CR is dropped with it); an LF followed by CR makes LF the line end
// and drops the CR after each LF; otherwise LF ends lines and a CR directly before it is dropped,
// while a CR anywhere else stays in the line. UTF-16 and UTF-32 files follow the same rules in
// units. In 8-bit files the byte 1A ends the input: it and everything after it are not read.
// UTF-32 code points above U+FFFF become surrogate pairs; a last, incomplete unit is ignored.
//
// Failures are StreamFailure exceptions (services/stream_failure.h), whose what() reads
//   "Failed to open file for reading: <path>: iostream stream error"
//   "Unknown file format - file does not start with a utf8/16/32 Byte order mark or a leading
//    '0' character: iostream stream error"   (also for a file shorter than four bytes)
//   "Failed to read file: <path>: iostream stream error"   (an input error of the system)
// The two that come from the system end with its reason in parentheses, e.g.
// " (No such file or directory)", " (Is a directory)", " (Permission denied)".
//
// Reading is buffered in large blocks; a line costs no allocation once the caller's string has
// grown to the longest line. Not thread-safe; one reader per file.
class TextFileReader {
  public:
    // Opens `path` read-only (others may read and write the file meanwhile). Throws
    // StreamFailure "Failed to open file for reading: <path>" when it cannot be opened or is
    // a folder. `windowManager` converts wide lines to UTF-8 and must outlive the reader.
    TextFileReader(const std::string& path, IWindowManager& windowManager);

    // A reader over bytes held in memory, exactly as if they were the contents of a file; for
    // tests and for callers that already hold a file's bytes.
    static TextFileReader FromBytes(std::string bytes, IWindowManager& windowManager);

    TextFileReader(TextFileReader&&) noexcept;
    TextFileReader& operator=(TextFileReader&&) noexcept;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;
    // Closes the file.
    ~TextFileReader();

    // Reads the first four bytes, chooses the storage from the table above and positions the
    // reader on the first line. Call once, right after opening, before the first ReadLine.
    // Throws StreamFailure (unknown file format) when no signature matches.
    void DetectSignature();

    // Replaces `line` by the next line without its line end: raw bytes of an 8-bit file, UTF-8
    // of a UTF-16 or UTF-32 file. At the end of the file `line` becomes empty. The string's
    // capacity is reused, so pass the same string for every line.
    void ReadLine(std::string& line);
    // The same line as a view, which stays valid only until the next read. Lines of 8-bit
    // files are viewed where they lie in the read buffer, so most cost no copy at all.
    std::string_view ReadLineView();

    // True once reading has met the end of the file (or the 1A end mark): the line that met
    // it has been delivered and every further line is empty. A file whose last line ends with
    // a line end therefore gives one more, empty line before AtEnd turns true.
    bool AtEnd() const;

    // The storage chosen by DetectSignature; all false before it.
    bool IsWide16() const;
    bool IsWide32() const;
    bool IsBigEndian() const;

  private:
    struct State;
    explicit TextFileReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace tavorin
