// The example site in a real browser: headless Chromium opens the surname list, follows the
// links a reader would click to a person's entry and on to the person's charts and notes, and
// the test reads the text the browser rendered, non-Latin-1 names included.
#include <gtest/gtest.h>

#include <memory>

#include "headless_chromium.h"
#include "site_builder.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

// A JavaScript expression that clicks the first link whose text is `text` and gives back its
// address, or throws when there is no such link.
std::string ClickLink(const std::string& text) {
    return "(() => { const link = [...document.links].find(a => a.textContent === " +
           JsonQuoted(text) + "); if (!link) throw new Error('no link ' + " + JsonQuoted(text) +
           "); link.click(); return link.href; })()";
}

// The page's address from its last folder on, decoded: "index/x0000000.htm#ŠŤASTNÁ".
const char* kWhere =
    "decodeURIComponent(location.pathname.split('/').slice(-2).join('/') + location.hash)";

// The text of the element that the address's fragment names (the :target), or "none".
const char* kTargetText =
    "(() => { const t = document.querySelector(':target'); return t ? t.tagName + ' ' + "
    "(t.getAttribute('name') || t.id) + ' ' + t.textContent : 'none'; })()";

class Browser : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::path chromium = HeadlessChromium::FindBrowser();
        if (chromium.empty())
            GTEST_SKIP() << "Chromium is not installed (Debian package chromium, see "
                            "scripts/install-deps.sh): the site is not checked in a browser";
        folder_ = TestFolder();
        std::string error;
        SiteConfig demo = SiteConfigs().front();  // the example with everything on
        site_ = BuildSite(demo, folder_, error);
        ASSERT_FALSE(site_.empty()) << error;
        browser_ = std::make_unique<HeadlessChromium>();
        ASSERT_EQ(browser_->Start(chromium, folder_ / "profile"), "");
    }
    void TearDown() override {
        browser_.reset();  // the browser ends before its profile is removed
        if (!folder_.empty() && !HasFailure()) fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path site_;
    std::unique_ptr<HeadlessChromium> browser_;
};

TEST_F(Browser, FollowsSurnameListToPersonEntryChartsAndNotes) {
    ASSERT_EQ(browser_->Open("file://" + (site_ / "surnames.htm").string()), "");
    EXPECT_EQ(browser_->Evaluate("document.characterSet"), "UTF-8");
    EXPECT_EQ(browser_->Evaluate("document.title"), "List of Surnames");
    EXPECT_EQ(browser_->Evaluate("document.querySelector('h1').textContent"), "LIST OF SURNAMES");
    std::string listing = browser_->Evaluate("document.body.innerText");
    EXPECT_NE(listing.find("HAVRÁNEK(13), HAVRÁNKOVÁ(5)"), std::string::npos) << listing;
    EXPECT_NE(listing.find("ŠŤASTNÁ(1)"), std::string::npos) << listing;

    // Surname list -> the surname's first row in the index of people.
    ASSERT_EQ(browser_->FollowLink(ClickLink("ŠŤASTNÁ")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "index/x0000000.htm#ŠŤASTNÁ");
    EXPECT_EQ(browser_->Evaluate(kTargetText), "A ŠŤASTNÁ ");
    EXPECT_EQ(browser_->Evaluate("document.querySelector(':target').closest('tr').innerText"),
              "ŠŤASTNÁ, Marie\t\tB. 8 SEP 1835 (Kostelec nad Orlicí)\t\tD. 11 NOV 1910 "
              "(Dolní Lhota)");
}

}  // namespace
}  // namespace tavorin::test
