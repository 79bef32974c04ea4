#include "gedcom/text_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "services/stream_failure.h"

namespace tavorin {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr char kEndMark = 0x1A;
constexpr std::uint32_t kLf = 0x0A;
constexpr std::uint32_t kCr = 0x0D;
constexpr int kNoUnit = -1;

// How lines end, decided by the first line end of the file.
enum class LineEnds {
    kUndecided,
    kLf,    // LF ends a line and takes a CR directly before it along (also CR LF files)
    kLfCr,  // as kLf, and the CR directly after each LF is dropped too
    kCr,    // CR ends a line and takes an LF directly after it along
};

struct Signature {
    unsigned char bytes[4];
    std::size_t compared;
    int unitSize;  // 1, 2 or 4
    bool bigEndian;
    std::size_t skip;
};

// Tested in this order; the first match wins.
constexpr Signature kSignatures[] = {
    {{0xFF, 0xFE, 0x00, 0x00}, 4, 4, false, 4},
    {{0x00, 0x00, 0xFE, 0xFF}, 4, 4, true, 4},
    {{0x30, 0x00, 0x00, 0x00}, 4, 4, false, 0},
    {{0x00, 0x00, 0x00, 0x30}, 4, 4, true, 0},
    {{0xFF, 0xFE, 0x30, 0x00}, 4, 2, false, 2},
    {{0xFE, 0xFF, 0x00, 0x30}, 4, 2, true, 2},
    {{0xEF, 0xBB, 0xBF, 0x30}, 4, 1, false, 3},
    {{0x30, 0x00}, 2, 2, false, 0},
    {{0x00, 0x30}, 2, 2, true, 0},
    {{0x30}, 1, 1, false, 0},
};

constexpr std::string_view kUnknownFormat =
    "Unknown file format - file does not start with a utf8/16/32 Byte order mark or a leading "
    "'0' character";

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

void AppendUtf8(std::string& out, std::uint32_t unit) {
    if (unit < 0x80) {
        out.push_back(static_cast<char>(unit));
    } else {
        out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
}

}  // namespace

struct TextFileReader::State {
    IWindowManager* windowManager = nullptr;
    std::string path;
    FileDescriptor file;
    // Bytes of the file: a block read from disk, or all of it for a reader over memory.
    std::unique_ptr<char[]> block;
    std::string memory;
    const char* pos = nullptr;
    const char* end = nullptr;
    bool sourceDone = false;  // no more bytes will arrive
    bool atEnd = false;

    bool detected = false;
    bool wide16 = false;
    bool wide32 = false;
    bool bigEndian = false;
    LineEnds lineEnds = LineEnds::kUndecided;
    // A unit (byte in 8-bit files) to drop when it starts the next line: the second half of
    // a CR LF or LF CR line end that the previous line did not reach.
    int skipNext = kNoUnit;
    std::u16string wideLine;
    // A line that is not delivered where it lies in the block: the first line, a line longer
    // than half a block, the lines of wide files.
    std::string lineText;

    bool EightBit() const { return detected && !wide16 && !wide32; }

    // Reads more bytes, keeping the unread rest (less than one unit) in front of them.
    void Fill() {
        if (sourceDone) {
            return;
        }
        const std::size_t rest = static_cast<std::size_t>(end - pos);
        std::memmove(block.get(), pos, rest);
        pos = block.get();
        end = pos + rest;
        ssize_t count = 0;
        do {
            count = ::read(file.Get(), block.get() + rest, kBlockSize - rest);
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            throw StreamFailure("Failed to read file: " + path, errno);
        }
        if (count == 0) {
            sourceDone = true;
            return;
        }
        const char* fresh = end;
        end += count;
        if (EightBit()) {
            CutAtEndMark(fresh);
        }
    }

    // In 8-bit files the byte 1A ends the input.
    void CutAtEndMark(const char* from) {
        const void* mark = std::memchr(from, kEndMark, static_cast<std::size_t>(end - from));
        if (mark != nullptr) {
            end = static_cast<const char*>(mark);
            sourceDone = true;
        }
    }

    bool EnsureBytes(std::size_t count) {
        while (static_cast<std::size_t>(end - pos) < count && !sourceDone) {
            Fill();
        }
        return static_cast<std::size_t>(end - pos) >= count;
    }

    std::uint32_t UnitAt(const char* p) const {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        if (wide32) {
            return bigEndian ? (std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                std::uint32_t{b[2]} << 8 | b[3])
                             : (std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 |
                                std::uint32_t{b[1]} << 8 | b[0]);
        }
        if (wide16) {
            return bigEndian ? (std::uint32_t{b[0]} << 8 | b[1])
                             : (std::uint32_t{b[1]} << 8 | b[0]);
        }
        return b[0];
    }

    std::size_t UnitSize() const { return wide32 ? 4 : (wide16 ? 2 : 1); }

    // The next unit without consuming it, or kNoUnit at the end.
    int PeekUnit() {
        if (!EnsureBytes(UnitSize())) {
            return kNoUnit;
        }
        return static_cast<int>(UnitAt(pos));
    }

    void DropSkippedUnit() {
        if (skipNext != kNoUnit) {
            if (PeekUnit() == skipNext) {
                pos += UnitSize();
            }
            skipNext = kNoUnit;
        }
    }

    // Called right after the first line end `unit` has been consumed.
    void DecideLineEnds(std::uint32_t unit) {
        const int next = PeekUnit();
        if (unit == kLf) {
            lineEnds = next == static_cast<int>(kCr) ? LineEnds::kLfCr : LineEnds::kLf;
            skipNext = lineEnds == LineEnds::kLfCr ? static_cast<int>(kCr) : kNoUnit;
        } else if (next == static_cast<int>(kLf)) {
            lineEnds = LineEnds::kLf;
            skipNext = static_cast<int>(kLf);
        } else {
            lineEnds = LineEnds::kCr;
        }
        DropSkippedUnit();
    }

    const char* FindNarrowLineEnd() const;
    std::string_view ReadNarrowLine();
    void ReadWideLine(std::string& line);
    template <std::size_t kUnitSize, bool kBigEndian>
    void ReadWideUnits(std::string& line);
    void AppendWideUnit(std::uint32_t unit, std::uint32_t& highest);
    void DeliverWideLine(std::string& line, std::uint32_t highest);
};

const char* TextFileReader::State::FindNarrowLineEnd() const {
    const std::size_t available = static_cast<std::size_t>(end - pos);
    switch (lineEnds) {
        case LineEnds::kUndecided:
            for (const char* p = pos; p != end; ++p) {
                if (*p == '\n' || *p == '\r') {
                    return p;
                }
            }
            return nullptr;
        case LineEnds::kLf:
        case LineEnds::kLfCr:
            return static_cast<const char*>(std::memchr(pos, '\n', available));
        case LineEnds::kCr:
            return static_cast<const char*>(std::memchr(pos, '\r', available));
    }
    return nullptr;
}

std::string_view TextFileReader::State::ReadNarrowLine() {
    // The line is viewed in the block when it lies there whole; lineText collects it when it
    // does not (a line longer than half a block arrives in pieces).
    bool collecting = false;
    for (;;) {
        if (pos == end) {
            if (sourceDone) {
                atEnd = true;
                return collecting ? std::string_view(lineText) : std::string_view();
            }
            Fill();
            continue;
        }
        const char* stop = FindNarrowLineEnd();
        if (stop == nullptr) {
            const std::size_t available = static_cast<std::size_t>(end - pos);
            if (!collecting && !sourceDone && available < kBlockSize / 2) {
                Fill();  // moves the start of the line to the front of the block, reads on
                continue;
            }
            if (!collecting) {
                lineText.clear();
                collecting = true;
            }
            lineText.append(pos, available);
            pos = end;
            continue;
        }
        std::string_view line(pos, static_cast<std::size_t>(stop - pos));
        if (collecting || lineEnds == LineEnds::kUndecided) {
            // Deciding the line ends looks ahead, which may refill the block under the view.
            if (!collecting) {
                lineText.clear();
            }
            lineText.append(line);
            line = lineText;
        }
        const auto unit = static_cast<std::uint32_t>(static_cast<unsigned char>(*stop));
        pos = stop + 1;
        switch (lineEnds) {
            case LineEnds::kUndecided:
                DecideLineEnds(unit);
                break;
            case LineEnds::kLf:
            case LineEnds::kLfCr:
                if (!line.empty() && line.back() == '\r') {
                    line.remove_suffix(1);
                }
                if (lineEnds == LineEnds::kLfCr) {
                    skipNext = static_cast<int>(kCr);
                }
                break;
            case LineEnds::kCr:
                skipNext = static_cast<int>(kLf);
                break;
        }
        return line;
    }
}

void TextFileReader::State::AppendWideUnit(std::uint32_t unit, std::uint32_t& highest) {
    if (unit > highest) {
        highest = unit;
    }
    if (unit <= 0xFFFF) {
        wideLine.push_back(static_cast<char16_t>(unit));
        return;
    }
    // Only UTF-32 files give units above U+FFFF; a value beyond Unicode is not a character.
    if (unit > 0x10FFFF) {
        wideLine.push_back(u'\uFFFD');
        return;
    }
    const std::uint32_t offset = unit - 0x10000;
    wideLine.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    wideLine.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

template <std::size_t kUnitSize, bool kBigEndian>
std::uint32_t LoadUnit(const unsigned char* b) {
    if constexpr (kUnitSize == 2) {
        return kBigEndian ? (std::uint32_t{b[0]} << 8 | b[1]) : (std::uint32_t{b[1]} << 8 | b[0]);
    } else {
        return kBigEndian ? (std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                             std::uint32_t{b[2]} << 8 | b[3])
                          : (std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 |
                             std::uint32_t{b[1]} << 8 | b[0]);
    }
}

template <std::size_t kUnitSize, bool kBigEndian>
void TextFileReader::State::ReadWideUnits(std::string& line) {
    wideLine.clear();
    std::uint32_t highest = 0;
    bool crPending = false;
    for (;;) {
        if (static_cast<std::size_t>(end - pos) < kUnitSize) {
            if (sourceDone) {
                // A last, incomplete unit is ignored.
                pos = end;
                atEnd = true;
                break;
            }
            Fill();
            continue;
        }
        // Walk the complete units at hand; stop at the unit that ends the line.
        const auto* p = reinterpret_cast<const unsigned char*>(pos);
        const auto* limit = p + static_cast<std::size_t>(end - pos) / kUnitSize * kUnitSize;
        std::uint32_t lineEnd = 0;
        for (; p != limit; p += kUnitSize) {
            const std::uint32_t unit = LoadUnit<kUnitSize, kBigEndian>(p);
            if (unit != kLf && unit != kCr) {
                if (crPending) {
                    AppendWideUnit(kCr, highest);
                    crPending = false;
                }
                AppendWideUnit(unit, highest);
                continue;
            }
            if (lineEnds == LineEnds::kUndecided || (unit == kCr) == (lineEnds == LineEnds::kCr)) {
                lineEnd = unit;
                p += kUnitSize;
                break;
            }
            if (lineEnds == LineEnds::kCr) {
                AppendWideUnit(unit, highest);  // an LF inside a line of a CR file
            } else {
                if (crPending) {
                    AppendWideUnit(kCr, highest);
                }
                crPending = true;  // a CR of an LF file, dropped when the line ends next
            }
        }
        pos = reinterpret_cast<const char*>(p);
        if (lineEnd == 0) {
            continue;
        }
        switch (lineEnds) {
            case LineEnds::kUndecided:
                DecideLineEnds(lineEnd);
                break;
            case LineEnds::kLfCr:
                skipNext = static_cast<int>(kCr);
                break;
            case LineEnds::kCr:
                skipNext = static_cast<int>(kLf);
                break;
            case LineEnds::kLf:
                break;
        }
        break;
    }
    // A CR still pending at the end of the line is dropped.
    DeliverWideLine(line, highest);
}

void TextFileReader::State::ReadWideLine(std::string& line) {
    if (wide32) {
        bigEndian ? ReadWideUnits<4, true>(line) : ReadWideUnits<4, false>(line);
    } else {
        bigEndian ? ReadWideUnits<2, true>(line) : ReadWideUnits<2, false>(line);
    }
}

void TextFileReader::State::DeliverWideLine(std::string& line, std::uint32_t highest) {
    // Text made only of characters below U+0300 is already in NFC and needs no normaliser.
    if (highest < 0x300) {
        for (char16_t unit : wideLine) {
            if (unit == 0) {
                break;  // the text ends at U+0000, as the window manager's conversion does
            }
            AppendUtf8(line, unit);
        }
        return;
    }
    TemplateStringSetter<> sink(line);
    windowManager->WideToUtf8(wideLine, sink);
}

TextFileReader::TextFileReader(std::unique_ptr<State> state) : state_(std::move(state)) {}

TextFileReader::TextFileReader(const std::string& path, IWindowManager& windowManager)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.windowManager = &windowManager;
    s.path = path;
    s.file = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (s.file.Get() < 0 || ::fstat(s.file.Get(), &info) != 0) {
        throw StreamFailure("Failed to open file for reading: " + path, errno);
    }
    // A folder opens for reading, but holds no lines.
    if (S_ISDIR(info.st_mode)) {
        throw StreamFailure("Failed to open file for reading: " + path, EISDIR);
    }
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(s.file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    s.block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    s.pos = s.block.get();
    s.end = s.pos;
}

TextFileReader TextFileReader::FromBytes(std::string bytes, IWindowManager& windowManager) {
    auto state = std::make_unique<State>();
    state->windowManager = &windowManager;
    state->memory = std::move(bytes);
    state->pos = state->memory.data();
    state->end = state->pos + state->memory.size();
    state->sourceDone = true;
    return TextFileReader(std::move(state));
}

TextFileReader::TextFileReader(TextFileReader&&) noexcept = default;
TextFileReader& TextFileReader::operator=(TextFileReader&&) noexcept = default;
TextFileReader::~TextFileReader() = default;

void TextFileReader::DetectSignature() {
    State& s = *state_;
    if (s.detected) {
        return;
    }
    // A file shorter than four bytes cannot hold a header and matches no row.
    const Signature* match = nullptr;
    if (s.EnsureBytes(4)) {
        for (const Signature& row : kSignatures) {
            if (std::memcmp(s.pos, row.bytes, row.compared) == 0) {
                match = &row;
                break;
            }
        }
    }
    if (match == nullptr) {
        throw StreamFailure(kUnknownFormat);
    }
    s.wide16 = match->unitSize == 2;
    s.wide32 = match->unitSize == 4;
    s.bigEndian = match->unitSize > 1 && match->bigEndian;
    s.detected = true;
    s.pos += match->skip;
    if (s.EightBit()) {
        s.CutAtEndMark(s.pos);
    }
}

void TextFileReader::ReadLine(std::string& line) {
    const std::string_view view = ReadLineView();
    line.assign(view.data(), view.size());
}

std::string_view TextFileReader::ReadLineView() {
    State& s = *state_;
    if (!s.detected) {
        DetectSignature();
    }
    if (s.atEnd) {
        return {};
    }
    s.DropSkippedUnit();
    if (s.EightBit()) {
        return s.ReadNarrowLine();
    }
    s.lineText.clear();
    s.ReadWideLine(s.lineText);
    return s.lineText;
}

bool TextFileReader::AtEnd() const {
    return state_->atEnd;
}
bool TextFileReader::IsWide16() const {
    return state_->wide16;
}
bool TextFileReader::IsWide32() const {
    return state_->wide32;
}
bool TextFileReader::IsBigEndian() const {
    return state_->bigEndian;
}

}  // namespace tavorin
