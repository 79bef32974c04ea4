// Measures FamilyTree::Import on a large GEDCOM file: individuals per second, the time spent
// reading records and sorting names, and the memory the tree holds.
//
//   tree_import_bench [--individuals N] [--seed S] [--charset UTF-8|ANSEL] [--keep PATH]
//                     [FILE]
//
// With FILE, imports that file. Without it, writes a made-up tree of N individuals (default
// 1000000) from seed S (default 1) in the given character set (default UTF-8) to a temporary
// file (or to PATH with --keep), imports it and deletes it; bench/synthetic_gedcom.h describes
// the made-up tree.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/synthetic_gedcom.h"
#include "gedcom/family_tree.h"
#include "services/headless_window_manager.h"
#include "services/string_setter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so wall-clock adjustments during a run cannot shift the measured time.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Peak resident size of the process so far, in bytes.
std::uint64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is given in kilobytes, hence the factor of 1024.
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// Processor time (user and system) used by the process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are summed separately, and the microsecond sum may exceed a second:
    // 700000 + 600000 microseconds gives 1.3 s after the division, which is still correct.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Current resident size, in bytes.
std::uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    // The first field of statm is the total program size, read only to skip it; the second is the
    // resident size, in pages. If the file cannot be read, both stay 0 and the result is 0.
    statm >> size >> resident;
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Notes when reading ends (the final individual count) and when sorting ends.
class Timer : public tavorin::HeadlessWindowManager::Observer {
  public:
    Clock::time_point readEnd;
    Clock::time_point sortEnd;
    double readEndProcessor = 0;
    double sortEndProcessor = 0;
    // Every report of these counters overwrites the stored times, so the printout uses the last
    // kFamilies report as the end of reading and the last kSorted report as the end of sorting.
    void OnCount(tavorin::HeadlessWindowManager::Counter counter, std::uint64_t) override {
        if (counter == tavorin::HeadlessWindowManager::Counter::kFamilies) {
            readEnd = Clock::now();
            readEndProcessor = ProcessorSeconds();
        } else if (counter == tavorin::HeadlessWindowManager::Counter::kSorted) {
            sortEnd = Clock::now();
            sortEndProcessor = ProcessorSeconds();
        }
    }
};

int Usage() {
    std::cerr << "usage: tree_import_bench [--individuals N] [--seed S] [--charset UTF-8|ANSEL] "
                 "[--keep PATH] [FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t individuals = 1000000;
    std::uint64_t seed = 1;
    std::string keep;
    std::string file;
    tavorin::bench::SyntheticCharset charset = tavorin::bench::SyntheticCharset::kUtf8;
    // An option that takes a value is recognised only when a value follows it. A trailing "--seed"
    // therefore falls through to the last branch, because it starts with '-', and prints the
    // usage.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--charset" && i + 1 < argc) {
            if (!tavorin::bench::ParseSyntheticCharset(argv[++i], charset)) {
                return Usage();
            }
        } else if ((arg == "--individuals" || arg == "--seed" || arg == "--keep") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--keep") {
                keep = value;
            } else {
                char* end = nullptr;
                std::uint64_t number = std::strtoull(value.c_str(), &end, 10);
                // This rejects an empty value and any trailing characters: for "12k", end points
                // at 'k', so the usage is printed.
                if (end == value.c_str() || *end != '\0') {
                    return Usage();
                }
                (arg == "--seed" ? seed : individuals) = number;
            }
        } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
            file = arg;
        } else {
            return Usage();
        }
    }

    // A tree is generated only without FILE; --keep has no effect when FILE is given.
    bool made = file.empty();
    if (made) {
        // The process id in the name keeps runs that happen at the same time from writing the same
        // temporary file.
        file = keep.empty() ? (std::filesystem::temp_directory_path() /
                               ("tavorin-bench-" + std::to_string(getpid()) + ".ged"))
                                  .string()
                            : keep;
        Clock::time_point start = Clock::now();
        tavorin::bench::SyntheticGedcomOptions options;
        options.individuals = individuals;
        options.seed = seed;
        options.charset = charset;
        try {
            tavorin::bench::WriteSyntheticGedcom(file, options);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            return 1;
        }
        std::printf("wrote %s: %llu individuals, %.1f MB, %s, seed %llu, in %.2f s\n", file.c_str(),
                    static_cast<unsigned long long>(individuals),
                    static_cast<double>(std::filesystem::file_size(file)) / 1e6,
                    tavorin::bench::SyntheticCharsetName(charset),
                    static_cast<unsigned long long>(seed), SecondsSince(start));
    }

    // Taken after any generation and before the tree exists, so the differences below are the
    // import's growth over this baseline.
    std::uint64_t residentBefore = ResidentBytes();
    std::string error;
    double seconds = 0;
    std::uint64_t imported = 0;
    {
        tavorin::HeadlessWindowManager windowManager;
        Timer timer;
        // The observer must be set before Import so that the counter reports reach the timer.
        windowManager.SetObserver(&timer);
        tavorin::FamilyTree tree;
        // Import's error message is written into `error` through this sink.
        tavorin::TemplateStringSetter<> sink(error);
        Clock::time_point start = Clock::now();
        double processorStart = ProcessorSeconds();
        bool ok = tree.Import(file, windowManager, 0, sink);
        seconds = SecondsSince(start);
        double processor = ProcessorSeconds() - processorStart;
        if (!ok) {
            std::cerr << "import failed: " << error << '\n';
            return 1;
        }
        // Clamped to at least 1 so that the per-individual and per-second divisions below never
        // divide by zero for an empty tree.
        imported = std::max<std::uint64_t>(tree.sortedIndividuals().size(), 1);
        std::uint64_t held = ResidentBytes() - residentBefore;
        // The peak is the process-wide maximum since start, so this is its rise above the resident
        // size before the import.
        std::uint64_t peak = PeakResidentBytes() - residentBefore;
        // Reading runs from the start of Import to the kFamilies report, and sorting runs from
        // there to the kSorted report.
        double read = std::chrono::duration<double>(timer.readEnd - start).count();
        double sort = std::chrono::duration<double>(timer.sortEnd - timer.readEnd).count();
        std::printf(
            "imported %llu individuals, %llu families in %.2f s (reading %.2f s, sorting %.2f s)"
            ", processor time %.2f s (reading %.2f s, sorting %.2f s)\n%.0f individuals/s (%.0f "
            "per processor second)\nheld after "
            "import: %.1f MB, %.0f bytes per individual\n"
            "peak during import: %.1f MB, %.0f bytes per individual\n",
            static_cast<unsigned long long>(tree.GetIndividualCount()),
            static_cast<unsigned long long>(tree.GetFamilyCount()), seconds, read, sort, processor,
            timer.readEndProcessor - processorStart,
            timer.sortEndProcessor - timer.readEndProcessor,
            static_cast<double>(imported) / seconds, static_cast<double>(imported) / processor,
            static_cast<double>(held) / 1e6,
            static_cast<double>(held) / static_cast<double>(imported),
            static_cast<double>(peak) / 1e6,
            static_cast<double>(peak) / static_cast<double>(imported));
    }
    // Only a generated file that was not asked to be kept is deleted; an imported FILE is never
    // touched.
    if (made && keep.empty()) {
        std::filesystem::remove(file);
    }
    return 0;
}
