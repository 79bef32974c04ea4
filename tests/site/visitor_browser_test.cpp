// The example site with Tavorin's own style sheet and the search page, in headless Chromium:
// the search finds people with and without accents, opened from disk and from a web server
// on this machine; its links land on the entries; at phone width no page scrolls sideways
// (only the charts do, inside their boxes); the style sheet is understood rule by rule.
// Screenshots at desktop and phone widths are saved in the build's tests/site/screenshots
// (the README's pictures of the styled site come from there).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "headless_chromium.h"
#include "program_run.h"
#include "site_builder.h"

extern char** environ;

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

// Python's web server on 127.0.0.1 and a port the system picks, serving one folder, for as
// long as the object lives.
class LocalWebServer {
  public:
    LocalWebServer() = default;
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;
    ~LocalWebServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (output_ >= 0) ::close(output_);
    }

    // Starts serving `folder`; returns an empty text once the server listens, else why not.
    std::string Start(const fs::path& python, const fs::path& folder) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return "cannot make a pipe";
        std::vector<std::string> words{python.string(), "-u",     "-m", "http.server", "0",
                                       "--bind",        "127.0.0.1", "--directory", folder.string()};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (error != 0) {
            pid_ = -1;
            return "cannot start " + words[0];
        }
        // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
        std::string said;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::size_t at = said.find(" port ");
            if (at != std::string::npos && said.find(' ', at + 6) != std::string::npos) {
                port_ = std::stoi(said.substr(at + 6));
                return {};
            }
            pollfd wait{output_, POLLIN, 0};
            if (::poll(&wait, 1, 200) <= 0) continue;
            char buffer[512];
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n <= 0) return "the web server ended: " + said;
            said.append(buffer, std::size_t(n));
        }
        return "the web server did not start: " + said;
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

std::string UrlEncoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

// The page's address from its last folder on, decoded: "people/p0000005.htm#I2".
const char* kWhere =
    "decodeURIComponent(location.pathname.split('/').slice(-2).join('/') + location.hash)";

// The status line of the search page, then each result on a line of its own.
const char* kSearchText =
    "document.getElementById('search-status').textContent + '\\n' + "
    "[...document.querySelectorAll('#search-results li')].map(li => li.textContent).join('\\n')";

class VisitorBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path chromium = HeadlessChromium::FindBrowser();
        if (chromium.empty())
            GTEST_SKIP() << "Chromium is not installed (Debian package chromium, see "
                            "scripts/install-deps.sh): the site is not checked in a browser";
        folder_ = TestFolder();
        for (const SiteConfig& config : SiteConfigs()) {
            if (config.name != "ExampleStyledWithSearch") continue;
            std::string error;
            site_ = BuildSite(config, folder_, error);
            ASSERT_EQ(error, "");
        }
        ASSERT_FALSE(site_.empty());
        browser_ = std::make_unique<HeadlessChromium>();
        ASSERT_EQ(browser_->Start(chromium, folder_ / "profile"), "");
    }
    void TearDown() override {
        browser_.reset();
        if (!folder_.empty() && !HasFailure()) fs::remove_all(folder_);
    }

    std::string SiteAddress() const { return "file://" + site_.string() + "/"; }

    // Opens the search page at `siteAddress` with `query` in its address and gives back what
    // it found (kSearchText) once the search has ended.
    std::string Search(const std::string& siteAddress, const std::string& query) {
        EXPECT_EQ(browser_->Open(siteAddress + "search.htm?q=" + UrlEncoded(query)), "");
        return WaitForResults();
    }

    std::string WaitForResults() {
        for (int i = 0; i < 200; ++i) {
            const std::string status =
                browser_->Evaluate("document.getElementById('search-status').textContent");
            if (!status.empty() && status != "Searching\u2026") return browser_->Evaluate(kSearchText);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "no result in time";
    }

    void ChecksSearchAt(const std::string& siteAddress) {
        SCOPED_TRACE(siteAddress);
        const std::string marie = "1 person found for \u201C%\u201D.\n\u0160\u0164ASTN\u00C1, Marie "
                                  "(1835\u20131910)";
        auto expected = [&](const std::string& query) {
            std::string text = marie;
            text.replace(text.find('%'), 1, query);
            return text;
        };
        EXPECT_EQ(Search(siteAddress, "Šťastná"), expected("Šťastná"));
        EXPECT_EQ(Search(siteAddress, "stastna"), expected("stastna"));
        EXPECT_EQ(Search(siteAddress, "marie STAST"), expected("marie STAST"));
        // A given name alone finds everyone who bears it, in the order of the index.
        const std::string tomas = Search(siteAddress, "tomas");
        EXPECT_TRUE(tomas.starts_with("1 person found for \u201Ctomas\u201D.\nHAVR\u00C1NEK, "
                                      "Tom\u00E1\u0161 (1824\u2013"))
            << tomas;
        EXPECT_EQ(Search(siteAddress, "zzz"), "Nobody found for \u201Czzz\u201D.\n");

        // The result's link lands on the person's entry.
        Search(siteAddress, "stastna");
        ASSERT_EQ(browser_->FollowLink("document.querySelector('#search-results a').click()"), "");
        EXPECT_EQ(browser_->Evaluate(kWhere), "people/p0000005.htm#I2");
        EXPECT_EQ(browser_->Evaluate("(t => t.tagName + ' ' + t.getAttribute('name') + ' ' + "
                                     "t.textContent)(document.querySelector(':target'))"),
                  "A I2 Marie \u0160\u0164ASTN\u00C1");

        // Typed into the form: the address takes the query, so it can be bookmarked.
        ASSERT_EQ(browser_->Open(siteAddress + "search.htm"), "");
        EXPECT_EQ(browser_->Evaluate("document.getElementById('search-form').style.display"), "");
        browser_->Evaluate("document.getElementById('q').value = 'havránková', "
                           "document.getElementById('search-form').requestSubmit()");
        const std::string found = WaitForResults();
        EXPECT_TRUE(found.starts_with("5 people found for \u201Chavr\u00E1nkov\u00E1\u201D.\n"))
            << found;
        EXPECT_EQ(browser_->Evaluate("location.search"), "?q=havr%C3%A1nkov%C3%A1");
    }

    fs::path folder_;
    fs::path site_;
    std::unique_ptr<HeadlessChromium> browser_;
};

TEST_F(VisitorBrowser, SearchFindsPeopleFromDiskAndFromAWebServer) {
    ChecksSearchAt(SiteAddress());

    const fs::path python = FindInPath("python3");
    if (python.empty()) GTEST_SKIP() << "python3 is not installed: no web server to search through";
    LocalWebServer server;
    ASSERT_EQ(server.Start(python, site_), "");
    ChecksSearchAt(server.Address());
}

TEST_F(VisitorBrowser, WithoutJavaScriptTheSearchPageLinksTheSurnameList) {
    ASSERT_EQ(browser_->Command("Emulation.setScriptExecutionDisabled", R"({"value":true})"), "");
    ASSERT_EQ(browser_->Open(SiteAddress() + "search.htm?q=stastna"), "");
    const std::string text = browser_->Evaluate("document.body.innerText");
    EXPECT_NE(text.find("The search needs JavaScript, which this browser does not run. Everyone "
                        "in this family tree can be found through the List of Surnames."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Part of a surname"), std::string::npos) << text;  // the form is hidden
    EXPECT_EQ(browser_->Evaluate("document.querySelector('noscript + form') ? "
                                 "getComputedStyle(document.querySelector('form')).display : ''"),
              "none");
}

// Pages of every kind, each with a file name for its screenshots (or none).
struct ShownPage {
    const char* address;
    const char* picture;
};
const ShownPage kShownPages[] = {
    {"surnames.htm", "site-surnames"},
    {"index/x0000000.htm#HAVR%C3%81NEK", "site-index"},
    {"people/p0000001.htm#I0", "site-people"},
    {"dcharts/d0000001.htm#I0", "site-chart"},
    {"search.htm?q=havr", "site-search"},
    {"notes/n0000001.htm#I0", nullptr},
    {"mnotes/m0000000.htm#F1", nullptr},
};

TEST_F(VisitorBrowser, PhoneWidthScrollsSidewaysOnlyInsideCharts) {
    const fs::path pictures = TAVORIN_SCREENSHOT_DIR;
    ASSERT_EQ(browser_->SetViewport(375, 740), "");
    int scrollingCharts = 0;
    for (const ShownPage& page : kShownPages) {
        SCOPED_TRACE(page.address);
        ASSERT_EQ(browser_->Open(SiteAddress() + page.address), "");
        if (std::string(page.address).starts_with("search")) WaitForResults();
        EXPECT_EQ(browser_->Evaluate("window.innerWidth"), "375");
        EXPECT_EQ(browser_->Evaluate("document.scrollingElement.scrollWidth <= window.innerWidth"),
                  "true")
            << browser_->Evaluate("document.scrollingElement.scrollWidth");
        scrollingCharts += std::stoi(browser_->Evaluate(
            "[...document.querySelectorAll('pre')].filter(p => p.scrollWidth > p.clientWidth && "
            "getComputedStyle(p).overflowX === 'auto').length"));
        if (page.picture != nullptr) {
            EXPECT_EQ(browser_->Screenshot(pictures / (std::string(page.picture) + "-phone.png")),
                      "");
        }
    }
    EXPECT_GT(scrollingCharts, 0);  // the wide charts scroll in their own boxes

    // The index folds to one block per person: name, then birth, then death.
    ASSERT_EQ(browser_->Open(SiteAddress() + "index/x0000000.htm"), "");
    EXPECT_EQ(browser_->Evaluate("getComputedStyle(document.querySelector('td')).display"),
              "block");

    ASSERT_EQ(browser_->SetViewport(1280, 900), "");
    for (const ShownPage& page : kShownPages) {
        if (page.picture == nullptr) continue;
        ASSERT_EQ(browser_->Open(SiteAddress() + page.address), "");
        if (std::string(page.address).starts_with("search")) WaitForResults();
        if (std::string(page.address).starts_with("index")) {
            EXPECT_EQ(browser_->Evaluate("getComputedStyle(document.querySelector('td')).display"),
                      "table-cell");
        }
        EXPECT_EQ(browser_->Screenshot(pictures / (std::string(page.picture) + "-desktop.png")),
                  "");
    }
}

// The rules of a style sheet as simple text: each selector, and each declaration as
// property and value. Good for Tavorin's own sheet, which keeps to one declaration a line and
// has no strings with braces or semicolons.
struct CssRules {
    std::vector<std::string> selectors;
    std::vector<std::pair<std::string, std::string>> declarations;
    int topLevelRules = 0;
};

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \n\t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

CssRules ReadCss(std::string css) {
    for (std::size_t at = css.find("/*"); at != std::string::npos; at = css.find("/*", at)) {
        css.erase(at, css.find("*/", at) + 2 - at);
    }
    CssRules rules;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < css.size(); ++i) {
        if (css[i] == '{') {
            const std::string head = Trimmed(css.substr(start, i - start));
            if (depth == 0) ++rules.topLevelRules;
            ++depth;
            if (!head.starts_with("@")) {
                std::istringstream list(head);
                for (std::string selector; std::getline(list, selector, ',');)
                    rules.selectors.push_back(Trimmed(selector));
            }
            start = i + 1;
        } else if (css[i] == '}' || css[i] == ';') {
            const std::string declaration = Trimmed(css.substr(start, i - start));
            const std::size_t colon = declaration.find(':');
            if (colon != std::string::npos)
                rules.declarations.emplace_back(Trimmed(declaration.substr(0, colon)),
                                                Trimmed(declaration.substr(colon + 1)));
            if (css[i] == '}') --depth;
            start = i + 1;
        }
    }
    return rules;
}

// The CSS validator of Debian (w3c-css-validator) is not packaged any more, so the browser
// is the judge: every selector and every declaration must be one it understands, and every
// rule must survive its parser.
TEST_F(VisitorBrowser, StyleSheetLoadsAndEveryRuleIsUnderstood) {
    // A page opened from disk may not read its sheet's rules: served, it may.
    const fs::path python = FindInPath("python3");
    if (python.empty()) GTEST_SKIP() << "python3 is not installed: no web server";
    LocalWebServer server;
    ASSERT_EQ(server.Start(python, site_), "");
    ASSERT_EQ(browser_->Open(server.Address() + "people/p0000001.htm"), "");
    std::ifstream in(site_ / "tavorin.css", std::ios::binary);
    std::stringstream css;
    css << in.rdbuf();
    const CssRules rules = ReadCss(css.str());
    ASSERT_GT(rules.declarations.size(), 50u);
    EXPECT_EQ(browser_->Evaluate("document.styleSheets.length + ' ' + "
                                 "document.styleSheets[0].href.split('/').pop() + ' ' + "
                                 "document.styleSheets[0].cssRules.length"),
              "1 tavorin.css " + std::to_string(rules.topLevelRules));
    for (const std::string& selector : rules.selectors) {
        EXPECT_EQ(browser_->Evaluate("CSS.supports(" + JsonQuoted("selector(" + selector + ")") +
                                     ")"),
                  "true")
            << selector;
    }
    for (const auto& [property, value] : rules.declarations) {
        EXPECT_EQ(browser_->Evaluate("CSS.supports(" + JsonQuoted(property) + ", " +
                                     JsonQuoted(value) + ")"),
                  "true")
            << property << ": " << value;
    }
    // Loaded and applied: the reading column and the custom colours are in force.
    EXPECT_EQ(browser_->Evaluate("getComputedStyle(document.body).maxWidth"), "768px");
}

}  // namespace
}  // namespace tavorin::test
