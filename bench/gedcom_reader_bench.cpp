// Measures how fast GedcomReader turns a GEDCOM file into lines: splitting, tag look-up,
// value decoding and continuation folding, as the record readers see them.
//
//   gedcom_reader_bench [--individuals N] [--charset ANSEL|UTF-8|ANSI] [FILE]
//
// With FILE, reads that file. Without it, writes a made-up tree of N individuals (default
// 500000, about 14 lines each, one name in eight with accented letters) in the chosen
// character set to a temporary file, reads it and deletes it. Prints the best of three runs.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "gedcom/gedcom_reader.h"
#include "services/current_window_manager.h"
#include "services/headless_window_manager.h"

namespace {

// The bytes that spell the two accented letters in one character set, with the name that the
// header's CHAR line gives that set.
struct Accents {
    const char* charName;
    const char* uUmlaut;  // ü
    const char* eAcute;   // é
};

// Any other name, a misspelt one included, falls back to the UTF-8 bytes and header, while main
// still uses the given name in the temporary file's name.
Accents AccentsOf(const std::string& charset) {
    if (charset == "ANSEL") {
        // The literal is split because in "\xE2e" the e would be read as one more hex digit of the
        // escape.
        return {"ANSEL", "\xE8u",
                "\xE2"
                "e"};
    }
    if (charset == "ANSI") {
        // In ANSI the é is written as the eight-character text &eacute;, not as one byte.
        return {"ANSI", "\xFC", "&eacute;"};
    }
    return {"UTF-8", "\xC3\xBC", "\xC3\xA9"};
}

// Each individual gives 14 lines and the header and trailer give 8, so the file has 14N + 8 line
// ends: 7,000,008 for the default 500,000.
void WriteTree(const std::filesystem::path& path, std::uint64_t individuals,
               const Accents& accents) {
    std::ofstream out(path, std::ios::binary);
    out << "0 HEAD\r\n1 SOUR Tavorin bench\r\n2 VERS 1.0\r\n1 CHAR " << accents.charName
        << "\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n";
    for (std::uint64_t i = 0; i < individuals; ++i) {
        // Every eighth individual, starting with @I0@, gets the accented name, so the decoder
        // meets non-ASCII bytes at a steady rate.
        const bool accented = i % 8 == 0;
        out << "0 @I" << i << "@ INDI\r\n";
        out << "1 NAME " << (accented ? "Ren" : "John") << (accented ? accents.eAcute : "") << " /"
            << (accented ? "M" : "Smith") << (accented ? accents.uUmlaut : "")
            << (accented ? "ller" : "") << "/\r\n";
        out << "1 SEX " << (i % 2 == 0 ? "M" : "F") << "\r\n";
        out << "1 BIRT\r\n2 DATE " << (1 + i % 28) << " JAN " << (1800 + i % 150) << "\r\n";
        out << "2 PLAC Leeds, Yorkshire, England\r\n";
        out << "1 DEAT\r\n2 DATE ABT " << (1850 + i % 150) << "\r\n";
        out << "2 PLAC Bradford, Yorkshire, England\r\n";
        out << "1 FAMS @F" << i / 2 << "@\r\n1 FAMC @F" << i / 3 << "@\r\n";
        out << "1 NOTE A note that runs over more than one line, as notes\r\n";
        // The second space belongs to the value, so joining it onto the NOTE text keeps "notes"
        // and "often" apart.
        out << "2 CONC  often do in files written by genealogy programs.\r\n";
        out << "2 CONT A second paragraph.\r\n";
    }
    out << "0 TRLR\r\n";
}

std::uint64_t CountLineEnds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t count = 0;
    char buffer[1 << 16];
    // read fails on the last, short block, but gcount still holds its length, so that block is
    // counted too. Only \n bytes count, so a last line without one is not counted.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            count += buffer[i] == '\n';
        }
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t individuals = 500000;
    std::string charset = "UTF-8";
    std::filesystem::path file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--individuals" && i + 1 < argc) {
            individuals = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--charset" && i + 1 < argc) {
            charset = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            file = arg;
        } else {
            std::cerr << "usage: " << argv[0]
                      << " [--individuals N] [--charset ANSEL|UTF-8|ANSI] [FILE]\n";
            return 2;
        }
    }

    const bool generated = file.empty();
    if (generated) {
        // The count and the character set are part of the name, so runs with different settings do
        // not share a file.
        file = std::filesystem::temp_directory_path() /
               ("tavorin-bench-" + std::to_string(individuals) + "-" + charset + ".ged");
        WriteTree(file, individuals, AccentsOf(charset));
    }

    tavorin::HeadlessWindowManager windowManager;
    tavorin::SetCurrentWindowManager(windowManager);
    // The rates below are based on raw line ends, counted before any folding.
    const std::uint64_t fileLines = CountLineEnds(file);
    const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;

    // Wall time, and processor time, which varies less on a busy machine.
    double best = 0;
    double bestCpu = 0;
    std::uint64_t readerLines = 0;
    std::uint64_t valueBytes = 0;
    try {
        // Each run builds a new reader inside the timed span, so opening the file is counted. The
        // counters are reset each time and keep the last run's values.
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            tavorin::GedcomReader reader(file.string());
            readerLines = 0;
            valueBytes = 0;
            while (!reader.AtEnd()) {
                ++readerLines;
                valueBytes += reader.Value().size();
                reader.Advance();
            }
            const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
            const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            // The first run sets both minima; later runs can only lower them.
            if (run == 0 || seconds.count() < best) {
                best = seconds.count();
            }
            if (run == 0 || cpu < bestCpu) {
                bestCpu = cpu;
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << file.string() << ": " << failure.what() << "\n";
        // Returns before the generated file is removed, so on failure that file stays in the
        // temporary folder.
        return 1;
    }
    if (generated) {
        std::filesystem::remove(file);
    }

    std::printf("%s: %llu lines (%llu after folding, %llu value bytes), %.1f MB\n",
                file.string().c_str(), static_cast<unsigned long long>(fileLines),
                static_cast<unsigned long long>(readerLines),
                static_cast<unsigned long long>(valueBytes), megabytes);
    std::printf("best of 3: %.3f s, %.2f million lines/s, %.0f MB/s\n", best,
                static_cast<double>(fileLines) / best / 1e6, megabytes / best);
    std::printf("best of 3 in processor time: %.3f s, %.2f million lines/s\n", bestCpu,
                static_cast<double>(fileLines) / bestCpu / 1e6);
    return 0;
}
