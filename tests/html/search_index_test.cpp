// The bundled style sheet and the search page as the export writes them, and the cutting of
// the search page's name index into shards.
#include "html/search_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../events/event_flags_guard.h"
#include "../settings/partition_guard.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "../settings/gendex_guard.h"
#include "settings/export_options.h"
#include "html/export_driver.h"
#include "html/index_pages.h"
#include "html/site_assets.h"
#include "html/site_privacy.h"
#include "settings/export_settings.h"
#include "services/string_setter.h"
#include "imported_site_test.h"
#include "test_files.h"

namespace tavorin {
namespace {

// The rule of the search page's script: does the shard prefix fit a query word?
bool ShardFits(const std::string& prefix, const std::string& word) {
    // A prefix that ends in a space stands for that exact word alone. Such a shard loads only for
    // queries that begin that word, so "an " loads for "a" and "an" but not for "ana".
    if (!prefix.empty() && prefix.back() == ' ') {
        return prefix.substr(0, prefix.size() - 1).starts_with(word);
    }
    // Otherwise a shard loads when either string begins the other. Prefix "ab" loads for the query
    // "a" and for the query "abc".
    return prefix.starts_with(word) || word.starts_with(prefix);
}

// Keys views the caller's strings, so the vector passed in must outlive the keys it returns. Each
// key gets its position in `words` and the same size.
std::vector<SearchKey> Keys(const std::vector<std::string>& words, std::uint32_t size) {
    std::vector<SearchKey> keys;
    for (std::uint32_t i = 0; i < words.size(); ++i) {
        keys.push_back(SearchKey{words[i], 0, i, size});
    }
    // Head packs the first eight bytes of the word big-endian and pads with zeros. For example,
    // "jan" becomes 0x6A616E0000000000.
    for (SearchKey& key : keys) {
        std::uint64_t head = 0;
        for (std::size_t b = 0; b < 8; ++b) {
            head = (head << 8) | (b < key.word.size() ? static_cast<unsigned char>(key.word[b]) : 0);
        }
        key.head = head;
    }
    // PlanSearchShards expects the keys in sorted order.
    SortSearchKeys(keys);
    return keys;
}

// This keeps only the prefixes, so a whole plan can be compared with one literal.
std::vector<std::vector<std::string>> PrefixesOf(const std::vector<SearchShardPlan>& plans) {
    std::vector<std::vector<std::string>> prefixes;
    for (const SearchShardPlan& plan : plans) prefixes.push_back(plan.prefixes);
    return prefixes;
}

TEST(SearchShards, SmallIndexIsOneShardForEveryWord) {
    const std::vector<std::string> words = {"novak", "dvorak", "jan"};
    const std::vector<SearchKey> keys = Keys(words, 10);
    const std::vector<SearchShardPlan> plans = PlanSearchShards(keys, 30);
    // Three keys of size 10 add up to 30, which fits the limit of 30. One shard with the empty
    // prefix then loads for every query.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].prefixes, std::vector<std::string>{""});
    // The range ends one past the last key: 3 here means keys 0 to 2.
    EXPECT_EQ(plans[0].last, 3u);
    EXPECT_TRUE(PlanSearchShards({}, 30).empty());
}

TEST(SearchShards, CutByLongerPrefixesAndPackNeighbours) {
    // Sizes of 10, limit 40: "a" words (5) need a second letter; neighbours share while they fit.
    const std::vector<std::string> words = {"aa", "aa", "ab", "ac", "ad", "ba", "bb", "ca"};
    const std::vector<SearchKey> keys = Keys(words, 10);
    // The five "a" words weigh 50 and exceed 40, so they are cut by two letters. aa (20) + ab + ac
    // fill one shard at 40, and ad + b (20) + c fill the next at 40.
    EXPECT_EQ(PrefixesOf(PlanSearchShards(keys, 40)),
              (std::vector<std::vector<std::string>>{{"aa", "ab", "ac"}, {"ad", "b", "c"}}));
    // A word that ends where others go on stands for itself ("an " is the word "an" alone);
    // characters are never cut in half; one word too big for a shard spreads over several.
    // The keys view their words, so the words outlive them.
    const std::vector<std::string> accentedWords = {"an", "an", "ana", "ana",
                                                    "ač", "ač", "ač", "ačb"};
    const std::vector<SearchKey> accented = Keys(accentedWords, 10);
    // The limit is 20. In byte order "ač" sorts after "ana" because the first byte of č is above
    // 'n'. The three "ač" keys weigh 30, so the exact word "ač " spreads over two shards, and the
    // second one also takes "ačb".
    EXPECT_EQ(PrefixesOf(PlanSearchShards(accented, 20)),
              (std::vector<std::vector<std::string>>{{"an "}, {"ana"}, {"ač "}, {"ač ", "ačb"}}));
}

TEST(SearchShards, EveryShardFitsAndEveryQueryFindsAllItsWords) {
    // Made-up words over a few letters, many shared: small shards force deep cuts and words
    // too big for one shard.
    std::mt19937 random(7);
    // Each letter is a string because "č" takes two bytes in UTF-8.
    const std::string letters[] = {"a", "b", "č", "d"};
    std::vector<std::string> words;
    // The fixed seed gives the same 3000 words on every run.
    for (int i = 0; i < 3000; ++i) {
        std::string word;
        const int length = 1 + static_cast<int>(random() % 4);
        for (int j = 0; j < length; ++j) word += letters[random() % 4];
        words.push_back(word);
    }
    const std::vector<SearchKey> keys = Keys(words, 7);
    const std::size_t limit = 200;
    // A limit of 200 allows at most 28 keys of size 7 in one shard.
    const std::vector<SearchShardPlan> plans = PlanSearchShards(keys, limit);
    std::size_t next = 0;
    for (const SearchShardPlan& plan : plans) {
        ASSERT_EQ(plan.first, next);  // shards cover the keys in order, without gaps
        ASSERT_LT(plan.first, plan.last);
        next = plan.last;
        EXPECT_LE((plan.last - plan.first) * 7, limit);
    }
    EXPECT_EQ(next, keys.size());

    // Every query word that begins some word: the shards it loads hold every such key.
    std::set<std::string> probes;
    for (const std::string& word : words) {
        for (std::size_t end = 1; end <= word.size(); ++end) {
            if ((word[end - 1] & 0xC0) != 0x80 && (end == word.size() || (word[end] & 0xC0) != 0x80)) {
                probes.insert(word.substr(0, end));
            }
        }
    }
    // Keys are counted only in the shards whose prefixes fit the probe. If a needed shard were not
    // loaded, the count would fall short; if a key sat in two loaded shards, it would run over.
    for (const std::string& probe : probes) {
        std::size_t found = 0;
        for (const SearchShardPlan& plan : plans) {
            const bool loaded = std::any_of(plan.prefixes.begin(), plan.prefixes.end(),
                                            [&](const std::string& p) { return ShardFits(p, probe); });
            if (!loaded) continue;
            for (std::size_t k = plan.first; k < plan.last; ++k) {
                found += keys[k].word.starts_with(probe) ? 1 : 0;
            }
        }
        const auto expected = std::count_if(words.begin(), words.end(),
                                            [&](const std::string& w) { return w.starts_with(probe); });
        EXPECT_EQ(found, static_cast<std::size_t>(expected)) << probe;
    }
}

TEST(SearchShards, JavaScriptStringLiterals) {
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {
        {"NOVÁK, Jan", "\"NOVÁK, Jan\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"a\nb\tc\x01", "\"a\\u000Ab\\u0009c\\u0001\""},
        {"</SCRIPT>", "\"\\u003C/SCRIPT>\""},
        {"x\xE2\x80\xA8y\xE2\x80\xA9z\xE2\x80\x94", "\"x\\u2028y\\u2029z\xE2\x80\x94\""},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsString(c.text, out);
        EXPECT_EQ(out, c.literal) << c.text;
    }
}

class VisitorFeatures : public testing::ImportedSiteTest {
  protected:
    // The path is relative to the site folder.
    bool InSite(const std::string& relative) const { return Exists(PathOf("site/" + relative)); }

    // Every .htm page of the site.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        // The returned paths are relative to the site. A page in a subfolder keeps a '/', which
        // the style-sheet test uses to expect "../".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "site")) {
            if (entry.path().extension() == ".htm") {
                pages.push_back(std::filesystem::relative(entry.path(), root_ / "site").string());
            }
        }
        return pages;
    }
};

// The three people carry accented names, a full date, a bare year, an ABT date, no dates at all
// and a suffix.
const char* kFamily =
    "0 @I1@ INDI\n1 NAME Jan /Havránek/\n1 BIRT\n2 DATE 14 MAR 1824\n1 DEAT\n2 DATE 1890\n"
    "0 @I2@ INDI\n1 NAME Marie /Šťastná/\n1 BIRT\n2 DATE ABT 1835\n"
    "0 @I3@ INDI\n1 NAME Tomáš Jan /Havránek/ Jr.\n";

// This tag is expected after the charset line of every page the bundled style applies to.
constexpr std::string_view kViewport =
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";

TEST_F(VisitorFeatures, BundledStyleIsWrittenAndLinkedFromEveryPage) {
    testing::PartitionGuard partition(20, 15, 5, false);
    options.BundledStyle = true;
    options.IncludeAncestorChart = true;
    options.SeparateAncestorChart = true;
    options.NumAncestorGenerations = 2;
    Import(kFamily);
    tree.Export(options, windowManager);
    EXPECT_EQ(Site("tavorin.css"), BundledStyleSheetText());
    const std::vector<std::string> pages = Pages();
    // The separate ancestor chart adds pages in subfolders, so the loop checks both the root and
    // the "../" forms of the link.
    EXPECT_GE(pages.size(), 3u);
    for (const std::string& page : pages) {
        const std::string text = Site(page);
        const bool atRoot = page.find('/') == std::string::npos;
        const std::string link = std::string("<LINK href=\"") + (atRoot ? "" : "../") +
                                 "tavorin.css\" rel=\"stylesheet\" type=\"text/css\">\n</HEAD>";
        EXPECT_NE(text.find("charset=UTF-8\">\n" + std::string(kViewport) + "<TITLE>"),
                  std::string::npos)
            << page;
        EXPECT_NE(text.find(link), std::string::npos) << page;
    }
    // The search page is written only when SearchPage is set.
    EXPECT_FALSE(InSite("search.htm"));
}

TEST_F(VisitorFeatures, UsersOwnStyleSheetWinsOverTheBundledOne) {
    testing::PartitionGuard partition(20, 15, 5, false);
    options.BundledStyle = true;
    options.IncludeStyleSheetRef = true;
    options.StyleSheetName = "https://example.org/family.css";
    Import(kFamily);
    tree.Export(options, windowManager);
    EXPECT_FALSE(InSite("tavorin.css"));
    const std::string page = Site("people/p0000000.htm");
    EXPECT_NE(page.find(std::string(kViewport) + "<TITLE>"), std::string::npos) << page;
    EXPECT_NE(page.find("<LINK href=\"https://example.org/family.css\""), std::string::npos);
    EXPECT_EQ(page.find("tavorin.css"), std::string::npos);

    // A style-sheet switch without a name is no sheet of the user's: the bundled one is used.
    options.StyleSheetName.clear();
    tree.Export(options, windowManager);
    EXPECT_TRUE(InSite("tavorin.css"));
    EXPECT_NE(Site("surnames.htm").find("<LINK href=\"tavorin.css\""), std::string::npos);
}

TEST_F(VisitorFeatures, SearchPageScriptAndNameIndex) {
    // A first partition value of 2 puts two people on each people page. Marie therefore lands on
    // p0000001.htm.
    testing::PartitionGuard partition(2, 15, 5, false);
    options.SearchPage = true;
    Import(kFamily);
    tree.Export(options, windowManager);
    // No style asked for: the search page's head is the plain one.
    const std::string page = Site("search.htm");
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                                 "<HTML>\n<HEAD>\n"
                                 "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
                                 "<TITLE>Search</TITLE>\n</HEAD>\n<BODY>\n"))
        << page;
    EXPECT_NE(page.find("<NOSCRIPT><P>The search needs JavaScript"), std::string::npos);
    EXPECT_NE(page.find("<A HREF=\"surnames.htm\">List of Surnames</A>.</P></NOSCRIPT>"),
              std::string::npos);
    EXPECT_NE(page.find("src=\"search/tavorin.js\""), std::string::npos);
    EXPECT_NE(page.find("src=\"search/index.js\""), std::string::npos);
    EXPECT_TRUE(page.ends_with("</BODY>\n</HTML>\n"));
    EXPECT_EQ(Site("search/tavorin.js"), SearchScriptText());
    EXPECT_NE(Site("surnames.htm").find("<DIV>\n<A HREF=\"index/x0000000.htm\">Index of People</A>"
                                        "<BR>\n<A HREF=\"search.htm\">Search for a Person</A><BR>\n"),
              std::string::npos);

    // The index is small, so there is one surname shard and one given-name shard, each with the
    // empty prefix.
    EXPECT_EQ(Site("search/index.js"),
              "tavorinSearch.manifest({\"base\":\"search/\",\"shards\":[\n"
              "[\"s0\",\"\"],\n"
              "[\"g0\",\"\"]\n"
              "]});\n");
    // Surnames: in word order, each person once. Sort positions 0..2 are Havránek Jan,
    // Havránek Tomáš Jan and Šťastná Marie; two to a people page.
    EXPECT_EQ(Site("search/s0.js"),
              "tavorinSearch.shard(\"s0\",[\n"
              "[0,\"Havránek, Jan\",1824,1890,\"people/p0000000.htm#I0\"],\n"
              "[1,\"Havránek, Tomáš Jan Jr.\",,,\"people/p0000000.htm#I2\"],\n"
              "[2,\"Šťastná, Marie\",1835,,\"people/p0000001.htm#I1\"]]);\n");
    // Given names and suffix: "jan" twice, then "jr", "marie", "tomas".
    EXPECT_EQ(Site("search/g0.js"),
              "tavorinSearch.shard(\"g0\",[\n"
              "[0,\"Havránek, Jan\",1824,1890,\"people/p0000000.htm#I0\"],\n"
              "[1,\"Havránek, Tomáš Jan Jr.\",,,\"people/p0000000.htm#I2\"],\n"
              "[2,\"Šťastná, Marie\",1835,,\"people/p0000001.htm#I1\"]]);\n");
}

TEST_F(VisitorFeatures, NameIndexKeepsToThePrivacyOfLivingPeople) {
    testing::PartitionGuard partition(20, 15, 5, false);
    options.SearchPage = true;
    options.CurrentYear = 2026;
    Import(std::string(kFamily) + "0 @I4@ INDI\n1 NAME Eva /Nová/\n1 BIRT\n2 DATE 1990\n");
    // Names only: Eva is listed, without her years; the dead keep theirs.
    options.LivingPeople = 1;
    tree.Export(options, windowManager);
    std::string shard = Site("search/s0.js");
    EXPECT_NE(shard.find("\"Nová, Eva\",,,\"people/"), std::string::npos) << shard;
    EXPECT_NE(shard.find("\"Havránek, Jan\",1824,1890,"), std::string::npos) << shard;
    // Nobody living: Eva is in no shard at all.
    options.LivingPeople = 2;
    tree.Export(options, windowManager);
    for (const char* file : {"search/s0.js", "search/g0.js"}) {
        shard = Site(file);
        EXPECT_EQ(shard.find("Eva"), std::string::npos) << shard;
        EXPECT_NE(shard.find("Šťastná, Marie"), std::string::npos) << shard;
    }
}

TEST_F(VisitorFeatures, FlatLayoutKeepsTheSearchFilesInTheOutputFolder) {
    // The flat layout puts the search files at the root with a "search-" prefix. The links then
    // have no people/ folder.
    testing::PartitionGuard partition(20, 15, 5, true);
    options.SearchPage = true;
    Import(kFamily);
    tree.Export(options, windowManager);
    EXPECT_TRUE(InSite("search-tavorin.js"));
    EXPECT_TRUE(InSite("search-s0.js"));
    EXPECT_TRUE(Site("search-index.js").starts_with("tavorinSearch.manifest({\"base\":\"search-\""));
    EXPECT_NE(Site("search-s0.js").find("\"p0000000.htm#I0\""), std::string::npos);
    EXPECT_NE(Site("search.htm").find("src=\"search-tavorin.js\""), std::string::npos);
}

// The name index is made on a thread of its own while the pages are written: it reads the
// export's copy of the settings, so a change of the program-wide values meanwhile (the options
// sheet) does not reach it.
TEST_F(VisitorFeatures, NameIndexReadsTheExportsSettingsNotTheProgramWideValues) {
    testing::PartitionGuard partition(20, 15, 5, false);
    EventFlagsGuard flags;
    Import(kFamily);
    // This first export only sets the sort positions. Nothing from its files is read.
    tree.Export(options, windowManager);  // sets the sort positions
    // The copy is taken before the guards below change the program-wide partition and event
    // selection.
    const ExportSettings settings = ExportSettings::Take(options);
    testing::PartitionGuard changed(1, 1, 1, true);
    SetEventSelection({});
    std::string surnames;
    // The callback receives each file's path and text instead of writing it, and only the surname
    // shard is kept. The expected entry still has the people/ folder and both years.
    WriteSearchIndex(tree, tree.sortedIndividuals(), settings, SitePrivacy::ShowEveryone(), "",
                     "search/", [&](std::string path, std::string text) {
                         if (path == "search/s0.js") surnames = std::move(text);
                     });
    EXPECT_NE(surnames.find("[0,\"Havránek, Jan\",1824,1890,\"people/p0000000.htm#I0\"]"),
              std::string::npos)
        << surnames;
}

TEST_F(VisitorFeatures, LargeSurnameGroupsAreCutIntoShardsOfAtMost256KB) {
    testing::PartitionGuard partition(20, 15, 5, false);
    options.SearchPage = true;
    std::string records;
    // Every third person is Novák, so 2000 are Novák and 4000 are Nováková. The 977 given names
    // repeat.
    for (int i = 0; i < 6000; ++i) {
        records += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Given" + std::to_string(i % 977) +
                   " /" + (i % 3 == 0 ? "Novák" : "Nováková") + "/\n1 BIRT\n2 DATE 18" +
                   std::to_string(10 + i % 90) + "\n";
    }
    Import(records);
    tree.Export(options, windowManager);
    std::size_t shards = 0;
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "site" / "search")) {
        const std::string name = entry.path().filename().string();
        if (name[0] != 's' && name[0] != 'g') continue;
        ++shards;
        EXPECT_LE(entry.file_size(), kSearchShardLimit) << name;
        if (name[0] == 's') {
            const std::string text = ReadFile(entry.path().string());
            // The first line opens the shard and each entry ends with one newline, so entries are
            // newlines minus one. The small s0 shard shows this with 4 newlines and 3 entries.
            entries += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
        }
    }
    EXPECT_GT(shards, 2u);
    EXPECT_EQ(entries, 6000u);  // every person once among the surname shards
    const std::string manifest = Site("search/index.js");
    // The Novák group is too big for a shared prefix, so the exact word gets its own shard, "novak
    // ". Nováková's entries start at the prefix "novako".
    EXPECT_NE(manifest.find("\"novak \""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("[\"s1\",\"novako\"]"), std::string::npos) << manifest;
}

TEST_F(VisitorFeatures, SearchFilesThatCannotBeWrittenEndTheExport) {
    testing::PartitionGuard partition(20, 15, 5, false);
    options.SearchPage = true;
    Import(kFamily);
    std::filesystem::create_directories(root_ / "site");
    // A plain file named "search" takes the place of the folder. Opening search/tavorin.js then
    // fails.
    std::ofstream(PathOf("site/search")) << "a file where the folder should be";
    try {
        tree.Export(options, windowManager);
        ADD_FAILURE() << "no failure raised";
    } catch (const std::ios_base::failure& failure) {
        // The failure propagates out of Export as std::ios_base::failure, with the full path and
        // the system's reason. ADD_FAILURE marks the test failed if Export returns instead.
        EXPECT_EQ(std::string(failure.what()),
                  "Can not open file for writing: " + PathOf("site") +
                      "/search/tavorin.js (Not a directory)");
    }
}

}  // namespace
}  // namespace tavorin
