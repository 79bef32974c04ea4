// The whole road from a GEDCOM file to a web site, timed: for each size, import (reading and
// sorting) and export of a made-up tree with the default settings, the files and bytes
// written, the peak memory, the machine's floor for the same work (reading the input file,
// copying the site with cp -r on the same disk) and a digest of the whole site, which must not
// change when the code only gets faster. After the fresh runs, the same tree is exported R
// times again into its site, dated a day later each time ("again" columns): the files whose
// bytes did not change are not written again.
//
//   site_bench [--sizes N,N,...] [--seed S] [--charset UTF-8|ANSEL] [--runs R] [--work DIR]
//              [--set KEY=VALUE]... [--digests FILE [--record]] [--keep-site]
//
// Each run imports and exports in a child process of its own, so that its peak memory is its
// own. Figures are the medians of R runs (default 3). The input files are made once per size,
// seed and character set and kept in DIR (default $TMPDIR/tavorin-bench). --set overrides a
// setting as tavorin-cli's --set does (any Tavorin.ini key).
//
// The site digest is SHA-256 over the lines that
//   (cd SITE && find . -type f ! -name .tavorin-files -print0 | LC_ALL=C sort -z |
//    xargs -0 sha256sum)
// prints, so `... | sha256sum` gives the same digest (the export's list of its files, which
// holds the times they were written, is left out). With --digests, the digests are compared
// with the ones recorded in FILE (one line per size, seed, character set and settings);
// --record writes the digests of this build into FILE instead. The page banner is dated
// 1 January 2024 for the digest to be stable.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/sha256.h"
#include "bench/synthetic_gedcom.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "html/site_manifest.h"
#include "services/headless_window_manager.h"
#include "services/string_setter.h"
#include "settings/ini_file.h"
#include "settings/settings_store.h"
#include "settings/window_settings.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tavorin::bench::SyntheticCharset;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

struct Options {
    std::vector<std::uint64_t> sizes = {10000, 100000, 1000000};
    std::uint64_t seed = 1;
    SyntheticCharset charset = SyntheticCharset::kUtf8;
    int runs = 3;
    fs::path work;
    std::vector<std::string> settings;
    fs::path digests;
    bool record = false;
    bool keepSite = false;
};

// What one child run measured.
struct RunFigures {
    double read = 0;                       // import up to the end of the records
    double sort = 0;                       // the name index
    double exportAll = 0;                  // the whole export
    std::map<std::string, double> phases;  // export time per status text
    double teardown = 0;                   // destroying the tree
    double processor = 0;                  // user + system time of the child
    double peakMegabytes = 0;
    std::uint64_t individuals = 0;
    std::uint64_t families = 0;
    // What the export did to the files of its folder.
    std::uint64_t written = 0;
    std::uint64_t unchanged = 0;
    std::uint64_t removed = 0;
    std::string error;

    double Import() const { return read + sort; }
    double Total() const { return read + sort + exportAll; }
};

// Notes when the reading and the sorting end, and when each export phase starts.
class PhaseClock : public tavorin::HeadlessWindowManager::Observer {
  public:
    Clock::time_point readEnd;
    Clock::time_point sortEnd;
    std::vector<std::pair<std::string, Clock::time_point>> statuses;

    void OnCount(tavorin::HeadlessWindowManager::Counter counter, std::uint64_t) override {
        if (counter == tavorin::HeadlessWindowManager::Counter::kSorted) {
            sortEnd = Clock::now();
        } else {
            readEnd = Clock::now();
        }
    }
    void OnStatusText(std::string_view text) override {
        statuses.emplace_back(std::string(text), Clock::now());
    }
};

// The child's work: import `file` and export it to `site`; the figures go to `out`.
// `day` dates the page banner: day 1 (1 January 2024) for the digests; a re-export of an
// unchanged tree uses the next day, as when the user exports again another day.
void RunInChild(const Options& options, const fs::path& file, const fs::path& site, int day,
                std::ostream& out) {
    tavorin::IniFile settingsFile;
    for (const std::string& setting : options.settings) {
        std::string error;
        if (!tavorin::ApplySettingOverride(settingsFile, setting, error)) {
            out << "error --set " << error << '\n';
            return;
        }
    }
    tavorin::WindowSettings settings =
        tavorin::LoadSettings(settingsFile, tavorin::ProcessEnvironment());
    settings.Export.Folder = site.string();
    // Who counts as living depends on the year; the year of the banner keeps sites comparable.
    settings.Export.CurrentYear = 2024;

    tavorin::HeadlessWindowManager windowManager;
    std::tm banner{};
    banner.tm_year = 2024 - 1900;
    banner.tm_mday = day;
    banner.tm_wday = 1;
    windowManager.SetBannerTime(banner);
    PhaseClock clock;
    windowManager.SetObserver(&clock);

    auto tree = std::make_unique<tavorin::FamilyTree>(tavorin::WriteSite);
    std::string error;
    tavorin::TemplateStringSetter<> sink(error);
    const Clock::time_point start = Clock::now();
    if (!tree->Import(file.string(), windowManager, 0, sink)) {
        out << "error import " << error << '\n';
        return;
    }
    const Clock::time_point exportStart = Clock::now();
    tavorin::ExportResult result;
    try {
        result = tree->Export(settings.Export, windowManager);
    } catch (const std::exception& failure) {
        out << "error export " << failure.what() << '\n';
        return;
    }
    const Clock::time_point exportEnd = Clock::now();
    out << "individuals " << tree->GetIndividualCount() << '\n';
    out << "families " << tree->GetFamilyCount() << '\n';
    out << "written " << result.changes.written << '\n';
    out << "unchanged " << result.changes.unchanged << '\n';
    out << "removed " << result.changes.removed << '\n';
    tree.reset();
    const Clock::time_point teardownEnd = Clock::now();

    out << "read " << Seconds(start, clock.readEnd) << '\n';
    out << "sort " << Seconds(clock.readEnd, clock.sortEnd) << '\n';
    out << "export " << Seconds(exportStart, exportEnd) << '\n';
    for (std::size_t i = 0; i < clock.statuses.size(); ++i) {
        const Clock::time_point end =
            i + 1 < clock.statuses.size() ? clock.statuses[i + 1].second : exportEnd;
        std::string name = clock.statuses[i].first;
        std::replace(name.begin(), name.end(), ' ', '_');
        out << "phase " << name << ' ' << Seconds(clock.statuses[i].second, end) << '\n';
    }
    out << "teardown " << Seconds(exportEnd, teardownEnd) << '\n';
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "processor "
        << static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6
        << '\n';
    out << "peak " << static_cast<double>(usage.ru_maxrss) / 1024.0 << '\n';
}

RunFigures ParseFigures(const std::string& text) {
    RunFigures figures;
    std::istringstream in(text);
    std::string key;
    while (in >> key) {
        if (key == "error") {
            std::getline(in, figures.error);
            return figures;
        }
        if (key == "phase") {
            std::string name;
            double value = 0;
            in >> name >> value;
            std::replace(name.begin(), name.end(), '_', ' ');
            figures.phases[name] = value;
            continue;
        }
        double value = 0;
        in >> value;
        if (key == "read")
            figures.read = value;
        else if (key == "sort")
            figures.sort = value;
        else if (key == "export")
            figures.exportAll = value;
        else if (key == "teardown")
            figures.teardown = value;
        else if (key == "processor")
            figures.processor = value;
        else if (key == "peak")
            figures.peakMegabytes = value;
        else if (key == "individuals")
            figures.individuals = static_cast<std::uint64_t>(value);
        else if (key == "families")
            figures.families = static_cast<std::uint64_t>(value);
        else if (key == "written")
            figures.written = static_cast<std::uint64_t>(value);
        else if (key == "unchanged")
            figures.unchanged = static_cast<std::uint64_t>(value);
        else if (key == "removed")
            figures.removed = static_cast<std::uint64_t>(value);
    }
    if (figures.individuals == 0 && figures.read == 0) {
        figures.error = "the run ended without figures";
    }
    return figures;
}

// A fresh export into an empty folder (day 1), or with `day` > 1 an export again into the site
// that the runs before left.
RunFigures RunOnce(const Options& options, const fs::path& file, const fs::path& site,
                   int day = 1) {
    if (day == 1) {
        std::error_code ignored;
        fs::remove_all(site, ignored);
    }
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a run");
    }
    if (child == 0) {
        close(channel[0]);
        std::ostringstream figures;
        RunInChild(options, file, site, day, figures);
        const std::string text = figures.str();
        const ssize_t written = write(channel[1], text.data(), text.size());
        _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    RunFigures figures = ParseFigures(text);
    if (figures.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        figures.error = "the run did not end normally";
    }
    return figures;
}

// Time to read the whole file into memory, in large blocks (the page cache is warm: the
// import has just read it).
double ReadFloor(const fs::path& file) {
    std::vector<char> buffer(4 << 20);
    const Clock::time_point start = Clock::now();
    const int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0) {
        throw std::runtime_error(file.string() + ": cannot read");
    }
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
    return Seconds(start, Clock::now());
}

// Time of `cp -r site copy` on the same disk; the copy is removed afterwards.
double CopyFloor(const fs::path& site) {
    const fs::path copy = site.string() + "-copy";
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    std::string source = site.string();
    std::string target = copy.string();
    char cp[] = "cp";
    char recursive[] = "-r";
    char* arguments[] = {cp, recursive, source.data(), target.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "cp", nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot run cp");
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = Seconds(start, Clock::now());
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        throw std::runtime_error("cp -r " + source + " failed");
    }
    fs::remove_all(copy, ignored);
    return seconds;
}

struct SiteFigures {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::string digest;
};

// Counts the files of the site and makes its digest (see the top of this file).
SiteFigures ExamineSite(const fs::path& site) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(site)) {
        // The export's list of its files holds the times they were written: no page.
        if (entry.is_regular_file() && entry.path().filename() != tavorin::kSiteManifestName) {
            names.push_back("./" + fs::relative(entry.path(), site).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    SiteFigures figures;
    tavorin::bench::Sha256 manifest;
    std::vector<char> buffer(1 << 20);
    for (const std::string& name : names) {
        std::ifstream in(site / name.substr(2), std::ios::binary);
        tavorin::bench::Sha256 content;
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
               in.gcount() > 0) {
            content.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
            figures.bytes += static_cast<std::uint64_t>(in.gcount());
        }
        manifest.Update(content.HexDigest() + "  " + name + "\n");
        ++figures.files;
    }
    figures.digest = manifest.HexDigest();
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string SizeLabel(std::uint64_t individuals) {
    if (individuals >= 1000000 && individuals % 1000000 == 0) {
        return std::to_string(individuals / 1000000) + "M";
    }
    if (individuals >= 1000 && individuals % 1000 == 0) {
        return std::to_string(individuals / 1000) + "k";
    }
    return std::to_string(individuals);
}

// The key under which a site's digest is recorded.
std::string DigestKey(const Options& options, std::uint64_t individuals) {
    std::string key = std::to_string(individuals) + " seed=" + std::to_string(options.seed) +
                      " charset=" + tavorin::bench::SyntheticCharsetName(options.charset);
    for (const std::string& setting : options.settings) {
        key += " " + setting;
    }
    return key;
}

std::map<std::string, std::string> ReadDigests(const fs::path& path) {
    std::map<std::string, std::string> digests;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        digests[line.substr(space + 1)] = line.substr(0, space);
    }
    return digests;
}

void WriteDigests(const fs::path& path, const std::map<std::string, std::string>& digests) {
    std::ofstream out(path, std::ios::trunc);
    out << "# Site digests of bench/site_bench (digest, then size, seed, character set and\n"
           "# settings). Record them again only when the pages are meant to change.\n";
    for (const auto& [key, digest] : digests) {
        out << digest << ' ' << key << '\n';
    }
    if (!out) {
        throw std::runtime_error(path.string() + ": cannot write");
    }
}

std::string MachineLine() {
    std::string model = "unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    char text[256];
    std::snprintf(text, sizeof text, "%ld processors (%s), load average %.2f %.2f %.2f",
                  sysconf(_SC_NPROCESSORS_ONLN), model.c_str(), load[0], load[1], load[2]);
    return text;
}

int Usage() {
    std::cerr << "usage: site_bench [--sizes N,N,...] [--seed S] [--charset UTF-8|ANSEL] "
                 "[--runs R] [--work DIR]\n"
                 "                  [--set KEY=VALUE]... [--digests FILE [--record]] "
                 "[--keep-site]\n";
    return 2;
}

bool ParseNumber(const std::string& text, std::uint64_t& number) {
    char* end = nullptr;
    number = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && end != text.c_str() && *end == '\0';
}

bool ParseArguments(int argc, char** argv, Options& options) {
    const char* tmp = std::getenv("TMPDIR");
    options.work = fs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") / "tavorin-bench";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--sizes" && hasValue) {
            options.sizes.clear();
            std::istringstream list(argv[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                std::uint64_t size = 0;
                if (!ParseNumber(item, size)) return false;
                options.sizes.push_back(size);
            }
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], options.seed)) return false;
        } else if (arg == "--runs" && hasValue) {
            std::uint64_t runs = 0;
            if (!ParseNumber(argv[++i], runs) || runs == 0 || runs > 100) return false;
            options.runs = static_cast<int>(runs);
        } else if (arg == "--charset" && hasValue) {
            if (!tavorin::bench::ParseSyntheticCharset(argv[++i], options.charset)) return false;
        } else if (arg == "--work" && hasValue) {
            options.work = argv[++i];
        } else if (arg == "--set" && hasValue) {
            options.settings.emplace_back(argv[++i]);
        } else if (arg == "--digests" && hasValue) {
            options.digests = argv[++i];
        } else if (arg == "--record") {
            options.record = true;
        } else if (arg == "--keep-site") {
            options.keepSite = true;
        } else {
            return false;
        }
    }
    return !(options.record && options.digests.empty());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        return Usage();
    }
    try {
        fs::create_directories(options.work);
        std::map<std::string, std::string> digests;
        if (!options.digests.empty()) {
            digests = ReadDigests(options.digests);
        }
        std::printf("site_bench: %s\n", MachineLine().c_str());
        std::printf("seed %llu, %s input, %d run(s) per size (medians), settings: %s\n",
                    static_cast<unsigned long long>(options.seed),
                    tavorin::bench::SyntheticCharsetName(options.charset), options.runs,
                    options.settings.empty() ? "defaults" : "defaults with --set");

        struct Row {
            std::uint64_t size;
            RunFigures median;
            double inputMegabytes;
            SiteFigures site;
            double readFloor;
            double copyFloor;
            std::string digestNote;
            // Exporting the unchanged tree again into its site: median time, most files written.
            double againExport;
            std::uint64_t againWritten;
        };
        std::vector<Row> rows;
        bool digestsChanged = false;
        bool mismatch = false;
        for (const std::uint64_t size : options.sizes) {
            const fs::path file =
                options.work /
                ("tree-" + std::to_string(size) + "-seed" + std::to_string(options.seed) + "-" +
                 tavorin::bench::SyntheticCharsetName(options.charset) + ".ged");
            if (!fs::exists(file)) {
                tavorin::bench::SyntheticGedcomOptions make;
                make.individuals = size;
                make.seed = options.seed;
                make.charset = options.charset;
                const fs::path partial = file.string() + ".part";
                const Clock::time_point start = Clock::now();
                const auto counts = tavorin::bench::WriteSyntheticGedcom(partial.string(), make);
                fs::rename(partial, file);
                std::printf(
                    "made %s: %llu individuals, %llu families, %llu note records, "
                    "%llu generations, %.1f MB in %.1f s\n",
                    file.c_str(), static_cast<unsigned long long>(counts.individuals),
                    static_cast<unsigned long long>(counts.families),
                    static_cast<unsigned long long>(counts.notes),
                    static_cast<unsigned long long>(counts.generations),
                    static_cast<double>(counts.bytes) / 1e6, Seconds(start, Clock::now()));
            }
            const fs::path site = options.work / ("site-" + std::to_string(size));
            std::vector<RunFigures> runs;
            for (int run = 0; run < options.runs; ++run) {
                RunFigures figures = RunOnce(options, file, site);
                if (!figures.error.empty()) {
                    std::fprintf(stderr, "%s: %s\n", file.c_str(), figures.error.c_str());
                    return 1;
                }
                std::printf(
                    "  %s run %d: import %.2f s (sort %.2f s), export %.2f s, "
                    "processor %.2f s, peak %.0f MB\n",
                    SizeLabel(size).c_str(), run + 1, figures.Import(), figures.sort,
                    figures.exportAll, figures.processor, figures.peakMegabytes);
                std::fflush(stdout);
                runs.push_back(std::move(figures));
            }
            Row row{};
            row.size = size;
            auto median = [&runs](auto field) {
                std::vector<double> values;
                for (const RunFigures& run : runs) values.push_back(field(run));
                return Median(values);
            };
            row.median.read = median([](const RunFigures& r) { return r.read; });
            row.median.sort = median([](const RunFigures& r) { return r.sort; });
            row.median.exportAll = median([](const RunFigures& r) { return r.exportAll; });
            row.median.teardown = median([](const RunFigures& r) { return r.teardown; });
            row.median.processor = median([](const RunFigures& r) { return r.processor; });
            row.median.peakMegabytes = median([](const RunFigures& r) { return r.peakMegabytes; });
            for (const auto& [phase, seconds] : runs.front().phases) {
                row.median.phases[phase] = median([&phase](const RunFigures& r) {
                    auto found = r.phases.find(phase);
                    return found == r.phases.end() ? 0.0 : found->second;
                });
            }
            row.median.individuals = runs.front().individuals;
            row.median.families = runs.front().families;
            row.inputMegabytes = static_cast<double>(fs::file_size(file)) / 1e6;
            row.site = ExamineSite(site);
            // The same tree exported again into its site, another day each time: only the
            // dated surname list changes.
            std::vector<double> again;
            for (int run = 0; run < options.runs; ++run) {
                RunFigures figures = RunOnce(options, file, site, 2 + run);
                if (!figures.error.empty()) {
                    std::fprintf(stderr, "%s: again: %s\n", file.c_str(), figures.error.c_str());
                    return 1;
                }
                std::printf(
                    "  %s again %d: export %.2f s, files written %llu, unchanged %llu, "
                    "removed %llu\n",
                    SizeLabel(size).c_str(), run + 1, figures.exportAll,
                    static_cast<unsigned long long>(figures.written),
                    static_cast<unsigned long long>(figures.unchanged),
                    static_cast<unsigned long long>(figures.removed));
                std::fflush(stdout);
                again.push_back(figures.exportAll);
                row.againWritten = std::max(row.againWritten, figures.written);
            }
            row.againExport = Median(again);
            std::vector<double> reads;
            std::vector<double> copies;
            for (int run = 0; run < options.runs; ++run) {
                reads.push_back(ReadFloor(file));
                copies.push_back(CopyFloor(site));
            }
            row.readFloor = Median(reads);
            row.copyFloor = Median(copies);

            const std::string key = DigestKey(options, size);
            if (options.record) {
                digestsChanged = digestsChanged || digests[key] != row.site.digest;
                digests[key] = row.site.digest;
                row.digestNote = "recorded";
            } else if (options.digests.empty()) {
                row.digestNote = "-";
            } else if (auto found = digests.find(key); found == digests.end()) {
                row.digestNote = "no reference";
            } else if (found->second == row.site.digest) {
                row.digestNote = "same";
            } else {
                row.digestNote = "DIFFERENT";
                mismatch = true;
            }
            if (!options.keepSite) {
                std::error_code ignored;
                fs::remove_all(site, ignored);
            }
            rows.push_back(std::move(row));
        }

        std::printf(
            "\n| individuals | input MB | import s | sort s | export s | total s | cpu s | "
            "import ind/s | total ind/s | files | MB written | peak RSS MB | "
            "floor read s | floor cp -r s | x floor | again s | again written | "
            "again / export | site digest |\n");
        std::printf(
            "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
            "---:|---|\n");
        for (const Row& row : rows) {
            const double total = row.median.Total();
            const double floor = row.readFloor + row.copyFloor;
            std::printf(
                "| %s | %.0f | %.2f | %.2f | %.2f | %.2f | %.2f | %.0f | %.0f | %llu | %.0f | "
                "%.0f | %.2f | %.2f | %.1f | %.2f | %llu | %.0f%% | %.12s %s |\n",
                SizeLabel(row.size).c_str(), row.inputMegabytes, row.median.Import(),
                row.median.sort, row.median.exportAll, total, row.median.processor,
                static_cast<double>(row.size) / row.median.Import(),
                static_cast<double>(row.size) / total,
                static_cast<unsigned long long>(row.site.files),
                static_cast<double>(row.site.bytes) / 1e6, row.median.peakMegabytes, row.readFloor,
                row.copyFloor, total / floor, row.againExport,
                static_cast<unsigned long long>(row.againWritten),
                100.0 * row.againExport / row.median.exportAll, row.site.digest.c_str(),
                row.digestNote.c_str());
        }
        std::printf(
            "\nimport = reading + sort; total = import + export; cpu = user + system time "
            "of the whole run, teardown included.\nagain = the same tree exported again into "
            "its site another day (only the dated surname list changes): export time, files "
            "written, and its time as a share of a fresh export's.\nExport phases and the tree's "
            "teardown "
            "(s):\n");
        for (const Row& row : rows) {
            std::printf("  %s:", SizeLabel(row.size).c_str());
            for (const auto& [phase, seconds] : row.median.phases) {
                std::printf(" %s %.2f,", phase.c_str(), seconds);
            }
            std::printf(" teardown %.2f\n", row.median.teardown);
        }
        std::printf("Full digests:\n");
        for (const Row& row : rows) {
            std::printf("  %s %s\n", row.site.digest.c_str(), DigestKey(options, row.size).c_str());
        }
        std::printf("site_bench: end: %s\n", MachineLine().c_str());
        if (options.record && digestsChanged) {
            WriteDigests(options.digests, digests);
            std::printf("recorded the digests in %s\n", options.digests.c_str());
        }
        if (mismatch) {
            std::fprintf(stderr, "site_bench: a site differs from its recorded digest\n");
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "site_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
