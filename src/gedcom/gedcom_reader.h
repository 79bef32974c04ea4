#pragma once

#include <climits>
#include <memory>
#include <string>

#include "gedcom/gedcom_line.h"
#include "gedcom/tag_table.h"

namespace tavorin {

class LinePipeline;
class TextFileReader;

// Reads the lines of a GEDCOM file for the record readers. It holds the current line and one
// line of look-ahead, passes over blank lines (and lines of a single character, which cannot be
// GEDCOM lines), folds CONC and CONT lines into the value of the line directly above them, and
// ends the input at the end of the file or at a TRLR line (nothing after TRLR is read).
//
// Opening reads the header (ReadHeader): it checks HEAD, lets a CHAR line select the current
// character set, and leaves the reader on the first level-0 line after the header. Values of
// later lines are decoded by that character set as they are read.
//
// After the header, on a machine with more than one processor, an 8-bit file is read and cut
// into lines on a worker thread, a batch ahead; decoding, and everything else, stays on the
// calling thread.
//
// Lines cost no allocation once the buffers have grown: Id() and Value() refer to buffers that
// the reader reuses, so they are valid only until the next Advance or skip.
class GedcomReader {
  public:
    // Opens `path` with the CurrentWindowManager, detects its signature and reads its header.
    // Throws StreamFailure when the file cannot be opened or has an unknown format,
    // std::out_of_range "Invalid GedCom file header" when it does not start with HEAD, and
    // std::runtime_error "Unrecognised character encoding in Gedcom file" for an unknown CHAR
    // value.
    explicit GedcomReader(const std::string& path);
    // The same on a reader that has just been made (its signature not yet detected), such as
    // TextFileReader::FromBytes.
    explicit GedcomReader(TextFileReader file);

    GedcomReader(const GedcomReader&) = delete;
    GedcomReader& operator=(const GedcomReader&) = delete;
    ~GedcomReader();

    // True after the last line or after TRLR; the current line is then empty.
    bool AtEnd() const { return current_->length == 0; }

    int Level() const { return current_->level; }
    TagCode Tag() const { return current_->tag; }
    const std::string& Id() const { return current_->id; }
    const std::string& Value() const { return current_->value; }
    const GedcomLine& Current() const { return *current_; }

    // Makes the look-ahead line current and reads the next line, folding every CONT and CONC
    // line one level deeper into the new current value (CONT with a line feed before its value
    // unless the value so far is empty, CONC directly).
    void Advance();

    // Passes over every line after the current one that is deeper than `level`, then Advance.
    // With the current line's level it skips the current line's whole subtree.
    void SkipDeeperThan(int level);
    // SkipDeeperThan(Level()).
    void SkipSubtree() { SkipDeeperThan(current_->level); }

    // Whether the current value is a pointer ("@F3@", leading blanks allowed), and then its
    // identifier in the form record lines carry ("@F3"); otherwise `id` becomes empty.
    bool ValueAsPointer(std::string& id) const;

  private:
    friend void ReadHeader(GedcomReader& reader);

    // Reads the next line into `line`, passing over blank lines and every line deeper than
    // `deepestKept`. False at the end of the input, which a TRLR line (at any level) also
    // marks; `line.length` is then 0.
    bool ReadLine(GedcomLine& line, int deepestKept = INT_MAX);

    // Once the header is read, the lines of an 8-bit file come through `pipeline_`, which reads
    // and cuts them on a worker thread; wide files (whose decoding to UTF-8 goes through the
    // window manager) are read here. Declared after `file_`, which the worker reads, so that
    // the worker stops first.
    void StartPipeline();
    std::unique_ptr<TextFileReader> file_;
    std::unique_ptr<LinePipeline> pipeline_;
    bool inputEnded_ = false;
    // The current line and the look-ahead change places by swapping these two pointers, so
    // both lines keep their buffers and nothing is moved.
    GedcomLine lines_[2];
    GedcomLine* current_ = &lines_[0];
    GedcomLine* lookAhead_ = &lines_[1];
};

}  // namespace tavorin
