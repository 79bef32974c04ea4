// Measures the site export of a large tree: import time, then the time of each export phase
// as reported through the status texts, and the files and bytes written.
//
//   export_bench [--individuals N] [--keep] [OUTPUT_FOLDER]
//
// Makes a GEDCOM file of N individuals (default 1,000,000; about 6,000 surnames, a birth with
// date and place and, for most, a death) in the output folder (default: a fresh folder under
// the system's temporary folder), imports it and exports the site into OUTPUT_FOLDER/site.
// Everything is removed afterwards unless --keep is given.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/headless_window_manager.h"
#include "settings/export_options.h"

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed wall time on the steady clock, in seconds as a double, so a change of the system clock
// during a run does not skew the figures.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Writes one INDI record per individual, with IDs from @I1@, between a HEAD that declares UTF-8
// and a TRLR. Each field is picked from a different bit range of mix, so the same count always
// gives the same file.
void MakeGedcom(const std::string& path, std::uint64_t individuals) {
    static constexpr std::string_view kStems[] = {"SMITH", "JONES",   "MILLER", "BAKER", "CLARK",
                                                  "ÖSTER", "ÁLVAREZ", "WRIGHT", "ÉVORA", "YOUNG"};
    static constexpr std::string_view kGiven[] = {"John", "Mary", "Henry", "Anna", "Ève",
                                                  "Carl", "Dora", "Piet",  "Zoë",  "Olaf"};
    static constexpr std::string_view kPlaces[] = {"Leeds", "York", "Gent", "Lyon", "Porto"};
    std::ofstream out(path, std::ios::binary);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    std::string record;
    for (std::uint64_t i = 0; i < individuals; ++i) {
        // i is multiplied by a fixed odd constant with 64-bit wraparound. For i = 0, mix is 0,
        // which gives "John John /SMITH0/", born 1 JAN 1700 in Leeds, with no death.
        const std::uint64_t mix = i * 2654435761u;
        record.clear();
        record += "0 @I" + std::to_string(i + 1) + "@ INDI\n1 NAME ";
        record += kGiven[mix % 10];
        record += ' ';
        record += kGiven[(mix >> 8) % 10];
        record += " /";
        record += kStems[(mix >> 16) % 10];
        record += std::to_string((mix >> 20) % 600);
        record += "/\n1 BIRT\n2 DATE " + std::to_string(1 + mix % 28) + " JAN " +
                  std::to_string(1700 + (mix >> 4) % 300) + "\n2 PLAC ";
        record += kPlaces[(mix >> 12) % 5];
        record += '\n';
        // Because the constant is odd, mix % 4 equals i % 4, so exactly the records with i
        // divisible by 4 get no death. Birth and death both use (mix >> 4) % 300, so the death
        // year is always the birth year plus 60.
        if (mix % 4 != 0) {
            record += "1 DEAT\n2 DATE " + std::to_string(1760 + (mix >> 4) % 300) + "\n";
        }
        out << record;
    }
    out << "0 TRLR\n";
}

struct SiteSize {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
};

// Counts regular files and their sizes under folder at any depth; directories add nothing. The
// iterator throws if folder does not exist, and main's catch reports it.
SiteSize Measure(const std::filesystem::path& folder) {
    SiteSize size;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            ++size.files;
            size.bytes += entry.file_size();
        }
    }
    return size;
}

// Prints the time between status texts: each phase's duration.
class PhaseTimer : public tavorin::HeadlessWindowManager::Observer {
  public:
    // Closes the running phase before naming the next one, so each printed time runs from one
    // status text to the following one.
    void OnStatusText(std::string_view text) override {
        Lap();
        phase_ = text;
    }
    // Prints nothing while no phase is named. phase_ is not cleared, so a second Lap without a new
    // status text would print the same name again.
    void Lap() {
        if (!phase_.empty()) {
            std::printf("  %-24s %8.3f s\n", phase_.c_str(), SecondsSince(start_));
        }
        start_ = Clock::now();
    }
    // Names the work done before the export's first status text, which would otherwise have no
    // label.
    void Start() {
        phase_ = "letters and numbering";
        start_ = Clock::now();
    }

  private:
    std::string phase_;
    Clock::time_point start_;
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t individuals = 1000000;
    bool keep = false;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--individuals" && i + 1 < argc) {
            individuals = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--keep") {
            keep = true;
        } else {
            folder = arg;
        }
    }
    if (folder.empty()) {
        // Without a folder argument, every run uses this same path.
        folder = std::filesystem::temp_directory_path() / "tavorin-export-bench";
    }
    try {
        // Removing an old site first keeps pages left by a --keep run out of the file and byte
        // counts taken after the export.
        std::filesystem::remove_all(folder / "site");
        std::filesystem::create_directories(folder);
        const std::string gedcom = (folder / "bench.ged").string();
        auto start = Clock::now();
        MakeGedcom(gedcom, individuals);
        std::printf("%llu individuals; file made in %.3f s\n",
                    static_cast<unsigned long long>(individuals), SecondsSince(start));

        tavorin::HeadlessWindowManager windowManager;
        tavorin::FamilyTree tree{tavorin::WriteSite};
        std::string error;
        tavorin::TemplateStringSetter errorSink(error);
        start = Clock::now();
        // On failure the message reaches error through errorSink, and the benchmark exits before
        // any export.
        if (!tree.Import(gedcom, windowManager, 0, errorSink)) {
            std::fprintf(stderr, "import failed: %s\n", error.c_str());
            return 1;
        }
        std::printf("import                     %8.3f s\n", SecondsSince(start));

        tavorin::ExportOptions options;
        options.Folder = (folder / "site").string();
        options.HomePage = "index.html";
        options.EMailAddress = "family@example.org";
        options.IncludePlaceOfBirthInIndex = true;
        PhaseTimer timer;
        // Attached before Start, so the timer sees every status text the export sends.
        windowManager.SetObserver(&timer);
        std::printf("export\n");
        start = Clock::now();
        timer.Start();
        tree.Export(options, windowManager);
        // Closes the last phase, which no further status text would end.
        timer.Lap();
        const double exportSeconds = SecondsSince(start);
        const SiteSize size = Measure(folder / "site");
        std::printf("export total               %8.3f s  (%llu files, %.1f MB)\n", exportSeconds,
                    static_cast<unsigned long long>(size.files), size.bytes / 1048576.0);
        // timer is declared after windowManager and so is destroyed first; detaching it here means
        // the manager no longer holds a pointer to it.
        windowManager.SetObserver(nullptr);
        if (!keep) {
            // Deletes the whole folder, the generated GEDCOM and the site included, even when the
            // folder was given on the command line.
            std::filesystem::remove_all(folder);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "export_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
