// The search folding, and the promise behind the search page: the script folds what a visitor
// types exactly as the exporter folded the names that cut the shards. The script itself
// (src/html/assets/search.js) runs under Node.js on the same table of names.
#include "services/search_folding.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavorin {
namespace {

namespace fs = std::filesystem;

struct FoldCase {
    const char* name;
    const char* folded;
};

// Accents of many scripts, ligatures and compatibility forms, case pairs beyond ASCII, marks
// from the half-mark block, and text the folding must leave alone.
const FoldCase kFoldCases[] = {
    {"HAVRÁNEK", "havranek"},
    {"Šťastná", "stastna"},
    {"DVOŘÁKOVÁ", "dvorakova"},
    {"Øster-gård", "øster-gard"},  // Ø has no mark to lose
    {"ÞÓRSDÓTTIR", "þorsdottir"},
    {"Müller", "muller"},
    {"Straße", "straße"},
    {"ǅURIĆ", "dzuric"},  // one letter for Dž in the source; its caron goes too
    {"ﬁnley", "finley"},
    {"Ｔａｎａｋａ", "tanaka"},  // full-width forms
    {"İLKNUR", "ilknur"},
    {"ΑΘΗΝΆ", "αθηνα"},
    {"ΣΟΦΟΚΛΗΣ", "σοφοκλησ"},  // every sigma alike: no final form
    {"Ёлкин", "елкин"},
    {"Nguyễn Thị", "nguyen thi"},
    {"e\xCD\xA1" "a", "ea"},      // U+0361 double inverted breve: dropped like the others
    {"t\xEF\xB8\xA0s", "ts"},     // U+FE20 half mark
    {"李小龍", "李小龍"},
    {"O'Brien", "o'brien"},
    {"", ""},
};

TEST(SearchFolding, DropsAccentsAndCase) {
    for (const FoldCase& c : kFoldCases) {
        EXPECT_EQ(SearchFolded(c.name), c.folded) << c.name;
    }
    // Ill-formed UTF-8 is kept as the replacement character, not lost.
    EXPECT_EQ(SearchFolded("A\xFF" "B"), "a\xEF\xBF\xBD" "b");
}

TEST(SearchFolding, WordsAreSplitAtBlanksAndPunctuation) {
    const std::vector<std::string_view> expected = {"van", "der", "berg", "o'neil", "jr"};
    EXPECT_EQ(SearchWords(" van der-berg, o'neil (jr.)"), expected);
    EXPECT_TRUE(SearchWords(" ,.-/()\"\t").empty());
}

std::filesystem::path FindNode() {
    for (const char* name : {"node", "nodejs"}) {
        std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string folder; std::getline(path, folder, ':');) {
            const fs::path candidate = fs::path(folder) / name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return {};
}

std::string RunAndRead(const std::string& command) {
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

TEST(SearchFolding, TheSearchScriptFoldsAndSplitsAlike) {
    const fs::path node = FindNode();
    if (node.empty()) {
        GTEST_SKIP() << "Node.js is not installed (Debian package nodejs, see "
                        "scripts/install-deps.sh): the script's folding is not compared";
    }
    std::vector<std::string> names;
    for (const FoldCase& c : kFoldCases) names.push_back(c.name);
    names.push_back("Jan Josef HAVRÁNEK, Jr.");
    names.push_back(" van der-Berg, O'Neil (jr.)\t\"Honza\"");
    names.push_back("Ǆ ǅ ǆ Ǳ ǲ ǳ Ĳ ĳ Ŀ ŀ ŉ");
    names.push_back("Å Ǻ Ȁ Ḁ ẞ ß Ω Ω K K Å");

    const fs::path folder = fs::temp_directory_path() / ("tavorin-fold-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // One name a line; the script answers with the folded words of each, joined by "|".
    {
        std::ofstream list(folder / "names.txt", std::ios::binary);
        for (const std::string& name : names) list << name << '\n';
        std::ofstream driver(folder / "fold.js", std::ios::binary);
        driver << "globalThis.window = globalThis;\n"
                  "const fs = require('fs');\n"
                  "eval(fs.readFileSync(process.argv[2], 'utf8'));\n"
                  "const names = fs.readFileSync(process.argv[3], 'utf8').split('\\n');\n"
                  "names.pop();\n"
                  "for (const n of names) console.log(window.tavorinSearch.fold(n) + '\\t' + "
                  "window.tavorinSearch.words(n).join('|'));\n";
    }
    const std::string output =
        RunAndRead(node.string() + " " + (folder / "fold.js").string() + " " +
                   TAVORIN_SEARCH_SCRIPT + " " + (folder / "names.txt").string());
    std::istringstream lines(output);
    for (const std::string& name : names) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << "no answer for " << name << ":\n" << output;
        const std::string folded = SearchFolded(name);
        std::string words;
        for (const std::string_view word : SearchWords(folded)) {
            if (!words.empty()) words += '|';
            words += word;
        }
        // Line ends inside a name are not in the table, so the tab divides cleanly.
        EXPECT_EQ(line, folded + "\t" + words) << name;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tavorin
