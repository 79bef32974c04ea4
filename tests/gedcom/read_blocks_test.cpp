// A file is read in blocks; the same bytes held in memory are read in one piece. Whatever the
// storage and the line ends, and wherever lines, line ends and units fall against the block
// boundaries, both readers must give the same lines.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/text_file_reader.h"
#include "services/headless_window_manager.h"

namespace tavorin {
namespace {

// One storage form of the generated file: its unit width, byte order and the line end placed after
// every line.
struct Storage {
    const char* name;
    int unitSize;  // 1, 2 or 4
    bool bigEndian;
    std::u32string lineEnd;
};

// Writes one character as units of unitSize bytes. A UTF-16 character above U+FFFF becomes a
// surrogate pair. Eight-bit storage keeps only the low byte, so 8-bit files are built from ASCII
// only.
void AppendUnit(std::string& bytes, char32_t c, int unitSize, bool bigEndian) {
    if (unitSize == 1) {
        bytes.push_back(static_cast<char>(c));
        return;
    }
    std::u32string units;
    if (unitSize == 2 && c > 0xFFFF) {
        units = {static_cast<char32_t>(0xD800 + ((c - 0x10000) >> 10)),
                 static_cast<char32_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
    } else {
        units = {c};
    }
    for (char32_t unit : units) {
        for (int i = 0; i < unitSize; ++i) {
            // Big endian writes the most significant byte first. For a 2-byte unit 0x00E9 the
            // bytes are 0x00 then 0xE9, and little endian writes them in reverse.
            const int shift = 8 * (bigEndian ? unitSize - 1 - i : i);
            bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
        }
    }
}

// About `size` bytes of lines: mostly short, some empty, some longer than half a read block or
// than a whole one,
// with carriage returns inside lines and, in wide files, characters beyond ASCII.
std::string MakeFile(const Storage& storage, std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes;
    // Wide files start with a byte-order mark for the readers to detect.
    if (storage.unitSize > 1) {
        AppendUnit(bytes, U'\uFEFF', storage.unitSize, storage.bigEndian);
    }
    const auto append = [&](std::u32string_view text) {
        for (char32_t c : text) {
            AppendUnit(bytes, c, storage.unitSize, storage.bigEndian);
        }
    };
    append(U"0 HEAD");
    append(storage.lineEnd);
    const std::u32string wideLetters = U"a\u00E9\u0301\u4E2D\U0001F600";
    while (bytes.size() < size) {
        // Out of 1000 shapes: shape 0 gives about 500000 to 800000 bytes, shape 1 about 1100000 to
        // 1600000, 2 to 69 give an empty value, and the rest up to 89 characters. Dividing by
        // unitSize keeps the byte length similar for every width.
        const std::uint32_t shape = random() % 1000;
        std::size_t length = random() % 90;
        if (shape == 0) {
            length = (500000 + random() % 300000) / static_cast<std::size_t>(storage.unitSize);
        } else if (shape == 1) {
            length = (1100000 + random() % 500000) / static_cast<std::size_t>(storage.unitSize);
        } else if (shape < 70) {
            length = 0;
        }
        std::u32string line = U"1 NOTE ";
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint32_t pick = random() % 64;
            // A carriage return inside a line is left out when CR alone is the line end, since
            // there it would split the line.
            if (pick == 0 && storage.lineEnd != U"\r") {
                line += U'\r';
            } else if (pick < 4 && storage.unitSize > 1) {
                line += wideLetters[pick % wideLetters.size()];
            } else {
                line += static_cast<char32_t>(U'a' + pick % 26);
            }
        }
        append(line);
        append(storage.lineEnd);
    }
    return bytes;
}

std::vector<std::string> ReadAll(TextFileReader& reader) {
    // The signature is detected before the first line is read, for both the file and the memory
    // reader.
    reader.DetectSignature();
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        // Each view is copied into an owned string, so the lines can be compared after reading has
        // moved on.
        lines.emplace_back(reader.ReadLineView());
    }
    return lines;
}

TEST(ReadBlocks, FileReadsLikeTheSameBytesInMemory) {
    const std::vector<Storage> storages = {
        {"8-bit LF", 1, false, U"\n"},         {"8-bit CR LF", 1, false, U"\r\n"},
        {"8-bit CR", 1, false, U"\r"},         {"8-bit LF CR", 1, false, U"\n\r"},
        {"UTF-16LE CR LF", 2, false, U"\r\n"}, {"UTF-16BE LF", 2, true, U"\n"},
        {"UTF-16LE CR", 2, false, U"\r"},      {"UTF-32LE LF CR", 4, false, U"\n\r"},
        {"UTF-32BE CR LF", 4, true, U"\r\n"},
    };
    HeadlessWindowManager windowManager;
    // The process id keeps concurrent test runs from writing the same temporary file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tavorin-read-blocks-" + std::to_string(::getpid()) + ".ged"))
                                 .string();
    std::uint32_t seed = 1;
    for (const Storage& storage : storages) {
        // The seed goes up every round, so each storage gets two different files, and the trace
        // names the seed needed to rebuild a failing one.
        for (int round = 0; round < 2; ++round, ++seed) {
            SCOPED_TRACE(std::string(storage.name) + ", seed " + std::to_string(seed));
            // 7 << 19 is 3670016 bytes, enough for several read blocks.
            std::string bytes = MakeFile(storage, std::size_t{7} << 19, seed);
            // An odd tail: a last, incomplete unit in wide files, a line without end in 8-bit.
            bytes += "0 TRLR"[seed % 6];
            // The temporary stream is flushed and closed at the end of this statement, before the
            // file reader opens the path.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

            TextFileReader fromFile(path, windowManager);
            TextFileReader fromMemory = TextFileReader::FromBytes(bytes, windowManager);
            const std::vector<std::string> fileLines = ReadAll(fromFile);
            const std::vector<std::string> memoryLines = ReadAll(fromMemory);
            ASSERT_EQ(fileLines.size(), memoryLines.size());
            for (std::size_t i = 0; i < fileLines.size(); ++i) {
                const std::string& a = fileLines[i];
                const std::string& b = memoryLines[i];
                if (a != b) {
                    // Reports only the first differing byte of the first differing line, because
                    // one misplaced boundary usually shifts every later byte.
                    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
                    FAIL() << "line " << i << ": " << a.size() << " bytes from the file, "
                           << b.size() << " from memory, first difference at byte "
                           << (at.first - a.begin());
                }
            }
            // Guards against both readers agreeing only because each returned almost nothing.
            EXPECT_GT(fileLines.size(), 100u);
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tavorin
