#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gedcom/gedcom_line.h"

namespace tavorin {

class TextFileReader;

// Reads and splits the lines of an 8-bit text file on a worker thread, a batch of lines ahead of
// the GedcomReader that takes them. The worker only reads the file and cuts lines into their
// parts (level, identifier, tag, value); values are handed over undecoded, so the character set,
// the window manager and the tree are used on the taking thread only.
//
// Lines are passed over and the input ends exactly as GedcomReader::ReadLine does it: blank
// lines and lines of one character are skipped, and the input ends at the end of the file or at
// a TRLR line, after which nothing more is read.
class LinePipeline {
  public:
    // A line as the worker stores it in a batch: offsets into the batch's bytes.
    struct Entry {
        std::uint64_t length;
        std::size_t idBegin;
        std::size_t idSize;
        std::size_t valueBegin;
        std::size_t valueSize;
        int level;
        TagCode tag;
    };

    // One line in its parts; the views stay valid until the next call of Next.
    struct Line {
        std::uint64_t length = 0;  // bytes of the line text after its leading blanks
        GedcomLineParts parts;     // the value not decoded
    };

    // Starts the worker on `file`, which only the worker may use until this object is
    // destroyed. Throws std::system_error when no thread can be started.
    explicit LinePipeline(TextFileReader& file);
    LinePipeline(const LinePipeline&) = delete;
    LinePipeline& operator=(const LinePipeline&) = delete;
    // Stops the worker (it finishes the batch it is reading) and waits for it.
    ~LinePipeline();

    // The next line; false at the end of the input, and at every later call. A failure the
    // worker met while reading (a read error) is raised here, at the point of the input where
    // it happened, after the lines before it; later calls then return false.
    bool Next(Line& line) {
        if (next_ == end_) {
            return NextBatch(line);
        }
        const Entry& entry = *next_++;
        line.length = entry.length;
        line.parts.level = entry.level;
        line.parts.tag = entry.tag;
        line.parts.id = bytes_.substr(entry.idBegin, entry.idSize);
        line.parts.value = bytes_.substr(entry.valueBegin, entry.valueSize);
        return true;
    }

  private:
    struct Shared;
    // Hands the batch that has been read back to the worker and takes the next one; then as
    // Next.
    bool NextBatch(Line& line);
    std::unique_ptr<Shared> shared_;
    // The lines of the batch being taken that are still to come, and its bytes.
    const Entry* next_ = nullptr;
    const Entry* end_ = nullptr;
    std::string_view bytes_;
};

// Reads from `file` up to the next GEDCOM line and cuts it into `line`, passing over blank lines
// and lines of one character (a GEDCOM line needs a level and a tag). False at the end of the
// file and at a TRLR line, which ends the input. The views point into `file`'s buffer and stay
// valid until its next read. Raises what the file raises.
bool CutNextLine(TextFileReader& file, LinePipeline::Line& line);

}  // namespace tavorin
