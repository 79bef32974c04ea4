// Measures how fast TextFileReader reads a GEDCOM file.
//
//   read_bench --make FILE MB [utf16]   writes a synthetic GEDCOM file of about MB megabytes
//                                       (8-bit UTF-8 with CR LF, or UTF-16 little-endian)
//   read_bench FILE [REPEAT]            reads FILE line by line REPEAT times (default 3) and
//                                       prints the best MB/s and lines/s
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "gedcom/text_file_reader.h"
#include "services/headless_window_manager.h"

namespace {

// Writes whole records until the counted bytes reach megabytes × 2^20, so the file ends a little
// past that size. With 0, only HEAD, CHAR and TRLR are written.
int MakeFile(const std::string& path, std::uint64_t megabytes, bool utf16) {
    std::ofstream out(path, std::ios::binary);
    const std::uint64_t target = megabytes << 20;
    // Counts bytes handed to the stream whether or not they were written, so the loop ends even if
    // the file could not be opened; the check after the loop reports that case.
    std::uint64_t written = 0;
    std::string record;
    auto put = [&](const std::string& text) {
        if (!utf16) {
            out << text;
            written += text.size();
            return;
        }
        // The texts are ASCII apart from the UTF-8 é, which is written as U+00E9.
        for (std::size_t i = 0; i < text.size(); ++i) {
            unsigned int c = static_cast<unsigned char>(text[i]);
            if (c == 0xC3) {
                // Joins a two-byte sequence that starts with 0xC3 into one code unit: the bytes
                // 0xC3 0xA9 give 0xC0 | 0x29 = 0xE9.
                c = 0xC0 | (static_cast<unsigned char>(text[++i]) & 0x3F);
            }
            // Low byte first, to match the FF FE mark. Here c never exceeds 0xFF, so the high byte
            // is always 0.
            out.put(static_cast<char>(c & 0xFF)).put(static_cast<char>(c >> 8));
            written += 2;
        }
    };
    if (utf16) {
        // Written directly, because put would turn each of its bytes into two.
        out << "\xFF\xFE";
        written += 2;
    }
    put("0 HEAD\r\n1 CHAR " + std::string(utf16 ? "UNICODE" : "UTF-8") + "\r\n");
    // IDs start at @I1@, and the suffix i % 97 gives 97 distinct surnames.
    for (std::uint64_t i = 1; written < target; ++i) {
        const std::string id = std::to_string(i);
        record = "0 @I" + id + "@ INDI\r\n1 NAME Ren\xC3\xA9 " + id + " /Smith" +
                 std::to_string(i % 97) +
                 "/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 12 MAR 1871\r\n2 PLAC Bordeaux, Gironde, "
                 "France\r\n1 DEAT\r\n2 DATE 3 JAN 1940\r\n1 FAMS @F" +
                 id +
                 "@\r\n1 NOTE "
                 "A note line of ordinary length about this person and the family.\r\n";
        put(record);
    }
    put("0 TRLR\r\n");
    if (!out) {
        std::fprintf(stderr, "read_bench: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("wrote %s: %.1f MB\n", path.c_str(), static_cast<double>(written) / 1e6);
    return 0;
}

int Measure(const std::string& path, int repeat) {
    tavorin::HeadlessWindowManager windowManager;
    // Any run takes less time than this start value, so the first run always sets best.
    double best = 1e300;
    std::uint64_t bytes = 0;
    std::uint64_t lines = 0;
    for (int run = 0; run < repeat; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // Building the reader and reading its signature are inside the timed span of every run.
        tavorin::TextFileReader reader(path, windowManager);
        reader.DetectSignature();
        std::string line;
        bytes = 0;
        lines = 0;
        while (!reader.AtEnd()) {
            reader.ReadLine(line);
            bytes += line.size();
            ++lines;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    // The size comes from the position of a stream opened at its end. The rates use this size, not
    // the line bytes.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const double fileBytes = static_cast<double>(file.tellg());
    std::printf("%s: %.1f MB, %llu lines, %llu line bytes, best of %d: %.3f s\n", path.c_str(),
                fileBytes / 1e6, static_cast<unsigned long long>(lines),
                static_cast<unsigned long long>(bytes), repeat, best);
    std::printf("%.0f MB/s, %.2f million lines/s\n", fileBytes / 1e6 / best,
                static_cast<double>(lines) / 1e6 / best);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 4 && std::string(argv[1]) == "--make") {
            // Only an exact fourth argument of utf16 selects UTF-16.
            return MakeFile(argv[2], std::strtoull(argv[3], nullptr, 10),
                            argc >= 5 && std::string(argv[4]) == "utf16");
        }
        if (argc == 2 || argc == 3) {
            // A REPEAT below 1, or text that atoi reads as 0, becomes one run.
            return Measure(argv[1], argc == 3 ? std::max(1, std::atoi(argv[2])) : 3);
        }
        std::fprintf(stderr,
                     "usage: read_bench FILE [REPEAT] | read_bench --make FILE MB [utf16]\n");
        return 2;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "read_bench: %s\n", failure.what());
        return 1;
    }
}
