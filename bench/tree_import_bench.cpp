// Measures FamilyTree::Import on a large GEDCOM file: individuals per second, the time spent
// reading records and sorting names, and the memory the tree holds.
//
//   tree_import_bench [--individuals N] [--seed S] [--keep PATH] [FILE]
//
// With FILE, imports that file. Without it, writes a made-up tree of N individuals (default
// 1000000) from seed S (default 1) to a temporary file (or to PATH with --keep), imports it
// and deletes it. The made-up people have one or two given names, a surname from a few
// thousand, three to five events with dates and places, parent and spouse families, and now
// and then a note.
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
#include <random>
#include <string>
#include <vector>

#include "gedcom/family_tree.h"
#include "services/headless_window_manager.h"
#include "services/string_setter.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Peak resident size of the process so far, in bytes.
std::uint64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// Processor time (user and system) used by the process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Current resident size, in bytes.
std::uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

const char* const kGiven[] = {
    "John",   "Mary",   "William", "Elizabeth", "James",   "Sarah",  "Thomas", "Ann",
    "George", "Jane",   "Henry",   "Margaret",  "Charles", "Alice",  "Robert", "Emma",
    "Joseph", "Ellen",  "Samuel",  "Martha",    "Edward",  "Hannah", "Peter",  "Louisa",
    "Anna",   "Johann", "Maria",   "Pieter",    "Grete",   "Jean",   "Marie",  "Lars",
};
const char* const kSyllables[] = {
    "ab", "al",  "an",  "ber", "bro", "car", "da", "den", "el",  "fer", "gar", "ha",  "ing",
    "jo", "kel", "lan", "mar", "mil", "nor", "ol", "per", "ros", "sen", "ter", "wal", "wood",
};
const char* const kPlaces[] = {
    "Leeds, Yorkshire, England",
    "Boston, Massachusetts, USA",
    "Utrecht, Netherlands",
    "Lyon, France",
    "Bergen, Norway",
    "Cork, Ireland",
    "Hamburg, Germany",
    "Toronto, Ontario, Canada",
};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kJobs[] = {"Farmer", "Weaver", "Blacksmith", "Teacher", "Clerk", "Miner"};

class TreeWriter {
  public:
    TreeWriter(std::ostream& out, std::uint64_t seed) : out_(out), random_(seed) {
        for (int i = 0; i < 4000; ++i) {
            std::string name;
            int parts = 2 + Pick(2);
            for (int p = 0; p < parts; ++p) {
                name += kSyllables[Pick(std::size(kSyllables))];
            }
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            surnames_.push_back(name);
        }
    }

    // Writes households (two parents, zero to four children, one family record) until
    // `individuals` people are written.
    void Write(std::uint64_t individuals) {
        out_ << "0 HEAD\n1 SOUR Tavorin bench\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
                "1 CHAR UTF-8\n";
        std::uint64_t family = 0;
        while (written_ < individuals) {
            const std::string& surname = surnames_[Pick(surnames_.size())];
            int year = 1700 + Pick(250);
            std::uint64_t husband = Person(surname, year, family, true);
            std::uint64_t wife = Person(surnames_[Pick(surnames_.size())], year + 2, family, true);
            std::vector<std::uint64_t> children;
            int count = Pick(5);
            for (int c = 0; c < count && written_ < individuals; ++c) {
                children.push_back(Person(surname, year + 25 + 2 * c, family, false));
            }
            out_ << "0 @F" << family << "@ FAM\n1 HUSB @I" << husband << "@\n1 WIFE @I" << wife
                 << "@\n";
            Event("MARR", year + 23);
            for (std::uint64_t child : children) {
                out_ << "1 CHIL @I" << child << "@\n";
            }
            ++family;
        }
        out_ << "0 TRLR\n";
    }

  private:
    int Pick(std::size_t n) { return static_cast<int>(random_() % n); }

    void Event(const char* tag, int year) {
        out_ << "1 " << tag << "\n2 DATE " << 1 + Pick(28) << ' ' << kMonths[Pick(12)] << ' '
             << year << "\n2 PLAC " << kPlaces[Pick(std::size(kPlaces))] << '\n';
    }

    std::uint64_t Person(const std::string& surname, int year, std::uint64_t family, bool parent) {
        std::uint64_t id = written_++;
        out_ << "0 @I" << id << "@ INDI\n1 NAME " << kGiven[Pick(std::size(kGiven))];
        if (Pick(2) == 0) {
            out_ << ' ' << kGiven[Pick(std::size(kGiven))];
        }
        out_ << " /" << surname << "/\n1 SEX " << (Pick(2) == 0 ? 'M' : 'F') << '\n';
        Event("BIRT", year);
        if (Pick(3) == 0) {
            Event("CHR", year);
        }
        if (Pick(3) == 0) {
            out_ << "1 OCCU " << kJobs[Pick(std::size(kJobs))] << '\n';
        }
        if (Pick(3) == 0) {
            Event("RESI", year + 20 + Pick(30));
        }
        if (Pick(10) < 7) {
            Event("DEAT", year + 40 + Pick(50));
            Event("BURI", year + 90);
        }
        if (Pick(10) == 0) {
            out_ << "1 NOTE Remembered in the parish book as a kind neighbour.\n"
                    "2 CONT Moved twice.\n";
        }
        if (parent) {
            out_ << "1 FAMS @F" << family << "@\n";
            if (family > 0 && Pick(2) == 0) {
                out_ << "1 FAMC @F" << random_() % family << "@\n";
            }
        } else {
            out_ << "1 FAMC @F" << family << "@\n";
        }
        return id;
    }

    std::ostream& out_;
    std::mt19937_64 random_;
    std::vector<std::string> surnames_;
    std::uint64_t written_ = 0;
};

// Notes when reading ends (the final individual count) and when sorting ends.
class Timer : public tavorin::HeadlessWindowManager::Observer {
  public:
    Clock::time_point readEnd;
    Clock::time_point sortEnd;
    void OnCount(tavorin::HeadlessWindowManager::Counter counter, std::uint64_t) override {
        if (counter == tavorin::HeadlessWindowManager::Counter::kFamilies) {
            readEnd = Clock::now();
        } else if (counter == tavorin::HeadlessWindowManager::Counter::kSorted) {
            sortEnd = Clock::now();
        }
    }
};

int Usage() {
    std::cerr << "usage: tree_import_bench [--individuals N] [--seed S] [--keep PATH] "
                 "[FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t individuals = 1000000;
    std::uint64_t seed = 1;
    std::string keep;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--individuals" || arg == "--seed" || arg == "--keep") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--keep") {
                keep = value;
            } else {
                char* end = nullptr;
                std::uint64_t number = std::strtoull(value.c_str(), &end, 10);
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

    bool made = file.empty();
    if (made) {
        file = keep.empty() ? (std::filesystem::temp_directory_path() /
                               ("tavorin-bench-" + std::to_string(getpid()) + ".ged"))
                                  .string()
                            : keep;
        Clock::time_point start = Clock::now();
        std::ofstream out(file, std::ios::binary);
        TreeWriter(out, seed).Write(individuals);
        out.close();
        if (!out) {
            std::cerr << "cannot write " << file << '\n';
            return 1;
        }
        std::printf("wrote %s: %llu individuals, %.1f MB, seed %llu, in %.2f s\n", file.c_str(),
                    static_cast<unsigned long long>(individuals),
                    static_cast<double>(std::filesystem::file_size(file)) / 1e6,
                    static_cast<unsigned long long>(seed), SecondsSince(start));
    }

    std::uint64_t residentBefore = ResidentBytes();
    std::string error;
    double seconds = 0;
    std::uint64_t imported = 0;
    {
        tavorin::HeadlessWindowManager windowManager;
        Timer timer;
        windowManager.SetObserver(&timer);
        tavorin::FamilyTree tree;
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
        imported = std::max<std::uint64_t>(tree.sortedIndividuals().size(), 1);
        std::uint64_t held = ResidentBytes() - residentBefore;
        std::uint64_t peak = PeakResidentBytes() - residentBefore;
        double read = std::chrono::duration<double>(timer.readEnd - start).count();
        double sort = std::chrono::duration<double>(timer.sortEnd - timer.readEnd).count();
        std::printf(
            "imported %llu individuals, %llu families in %.2f s (reading %.2f s, sorting %.2f s)"
            ", processor time %.2f s\n%.0f individuals/s (%.0f per processor second)\nheld after "
            "import: %.1f MB, %.0f bytes per individual\n"
            "peak during import: %.1f MB, %.0f bytes per individual\n",
            static_cast<unsigned long long>(tree.GetIndividualCount()),
            static_cast<unsigned long long>(tree.GetFamilyCount()), seconds, read, sort, processor,
            static_cast<double>(imported) / seconds, static_cast<double>(imported) / processor,
            static_cast<double>(held) / 1e6,
            static_cast<double>(held) / static_cast<double>(imported),
            static_cast<double>(peak) / 1e6,
            static_cast<double>(peak) / static_cast<double>(imported));
    }
    if (made && keep.empty()) {
        std::filesystem::remove(file);
    }
    return 0;
}
