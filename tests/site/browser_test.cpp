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

// A JavaScript expression that clicks the first link whose text is `text` (after the element
// that the address's fragment names, when there is one) and gives back its address, or throws
// when there is no such link.
std::string ClickLink(const std::string& text) {
    return "(() => { const from = document.querySelector(':target'); const link = "
           "[...document.links].find(a => a.textContent === " +
           JsonQuoted(text) +
           " && (!from || from.compareDocumentPosition(a) & Node.DOCUMENT_POSITION_FOLLOWING)); "
           "if (!link) throw new Error('no link ' + " +
           JsonQuoted(text) + "); link.click(); return link.href; })()";
}

// The page's address from its last folder on, decoded: "index/x0000000.htm#ŠŤASTNÁ".
const char* kWhere =
    "decodeURIComponent(location.pathname.split('/').slice(-2).join('/') + location.hash)";

// The text of the element that the address's fragment names (the :target), or "none".
const char* kTargetText =
    "(() => { const t = document.querySelector(':target'); return t ? t.tagName + ' ' + "
    "(t.getAttribute('name') || t.id) + ' ' + t.textContent : 'none'; })()";

// The rendered text of the section that the :target opens: its heading and everything after
// it up to the next heading, navigation block or blank separator, one element a line.
const char* kSectionText =
    "(() => { const h = document.querySelector(':target').closest('h1'); let text = "
    "h.innerText; for (let e = h.nextElementSibling; e && e.tagName !== 'DIV' && e.tagName !== "
    "'H1' && !(e.tagName === 'PRE' && e.innerText.trim() === ''); e = e.nextElementSibling) "
    "if (e.innerText) text += '\\n' + e.innerText; return text; })()";

class Browser : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::path chromium = HeadlessChromium::FindBrowser();
        if (chromium.empty())
            GTEST_SKIP() << "Chromium is not installed (Debian package chromium, see "
                            "scripts/install-deps.sh): the site is not checked in a browser";
        folder_ = TestFolder();
        browser_ = std::make_unique<HeadlessChromium>();
        ASSERT_EQ(browser_->Start(chromium, folder_ / "profile"), "");
    }
    void TearDown() override {
        browser_.reset();  // the browser ends before its profile is removed
        if (!folder_.empty() && !HasFailure()) fs::remove_all(folder_);
    }

    // Makes the site of the configuration named `name` and returns the address of its
    // surname list.
    std::string SurnameList(const std::string& name) {
        for (const SiteConfig& config : SiteConfigs()) {
            if (config.name != name) continue;
            std::string error;
            site_ = BuildSite(config, folder_, error);
            EXPECT_EQ(error, "");
            return "file://" + (site_ / "surnames.htm").string();
        }
        ADD_FAILURE() << "no configuration " << name;
        return {};
    }

    fs::path folder_;
    fs::path site_;
    std::unique_ptr<HeadlessChromium> browser_;
};

TEST_F(Browser, FollowsSurnameListToPersonEntryChartsAndNotes) {
    // The example with everything on, as `make demo` shows it.
    ASSERT_EQ(browser_->Open(SurnameList("ExampleDemoSettings")), "");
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

    // Index -> the person's entry on a people page.
    ASSERT_EQ(browser_->FollowLink(ClickLink("ŠŤASTNÁ, Marie")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "people/p0000005.htm#I2");
    EXPECT_EQ(browser_->Evaluate("document.title"), "Åse ØSTERGÅRD - Marie ŠŤASTNÁ");
    EXPECT_EQ(browser_->Evaluate(kSectionText),
              "Marie ŠŤASTNÁ\n"
              "Birth: 8 SEP 1835, Kostelec nad Orlicí\n"
              "Baptism: 9 SEP 1835, Kostelec nad Orlicí\n"
              "Also known as: Marie HAVRÁNKOVÁ\n"
              "Death: 11 NOV 1910, Dolní Lhota\n"
              "Cause: Old age\n"
              "Partnership with: Tomáš HAVRÁNEK\n"
              "Marriage Contract: 5 JAN 1863, Kostelec nad Orlicí\n"
              "Marriage: 10 JAN 1863, Kostelec nad Orlicí\n"
              "Relationship Notes\n"
              "\n"
              "Child: František HAVRÁNEK Birth: 6 JUN 1864, Dolní Lhota, Bohemia\n"
              "Child: Růžena HAVRÁNKOVÁ Birth: 21 AUG 1867, Dolní Lhota, Bohemia\n"
              "Descendants of Marie ŠŤASTNÁ");

    // Entry -> the family's relationship notes, and back.
    ASSERT_EQ(browser_->FollowLink(ClickLink("Relationship Notes")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "mnotes/m0000000.htm#F1");
    EXPECT_EQ(browser_->Evaluate(kTargetText),
              "A F1 Relationship Notes For Tomáš HAVRÁNEK and Marie ŠŤASTNÁ");
    ASSERT_EQ(browser_->FollowLink("history.back()"), "");

    // Entry -> the partner's entry on another people page.
    ASSERT_EQ(browser_->FollowLink(ClickLink("Tomáš HAVRÁNEK")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "people/p0000001.htm#I0");
    std::string entry = browser_->Evaluate(kSectionText);
    EXPECT_TRUE(entry.starts_with("Tomáš HAVRÁNEK\nBirth: 14 MAR 1824, Dolní Lhota, Bohemia\n"))
        << entry;
    EXPECT_NE(entry.find("\nWitnesses:\tJan Dvořák, godfather\n\tKateřina Nováčková, "
                         "godmother\nOccupation: Blacksmith (kovář), FROM 1845 TO 1886, "
                         "Dolní Lhota\n"),
              std::string::npos)
        << entry;
    EXPECT_TRUE(entry.ends_with("\nNotes for Tomáš HAVRÁNEK\nDescendants of Tomáš HAVRÁNEK"))
        << entry;

    // Entry -> descendant chart on its own page.
    ASSERT_EQ(browser_->FollowLink(ClickLink("Descendants of Tomáš HAVRÁNEK")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "dcharts/d0000001.htm#I0");
    std::string chart = browser_->Evaluate(kSectionText);
    EXPECT_TRUE(
        chart.starts_with("Descendants of Tomáš HAVRÁNEK\n"
                          "1 Tomáš HAVRÁNEK\n"
                          "  =Anežka DVOŘÁKOVÁ  Marriage: 12 FEB 1848, Kostel sv. Jiří, "
                          "Dolní Lhota\n"
                          "      2 Václav HAVRÁNEK\n"
                          "        =Lotte MÜLLER  Marriage: 1875, Großenbach\n"))
        << chart;
    EXPECT_NE(chart.find("\n            3 Nils LINDQVIST [Adopted]\n"), std::string::npos);

    // Back, then entry -> notes -> the return link to the entry.
    ASSERT_EQ(browser_->FollowLink("history.back()"), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "people/p0000001.htm#I0");
    ASSERT_EQ(browser_->FollowLink(ClickLink("Notes for Tomáš HAVRÁNEK")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "notes/n0000001.htm#I0");
    EXPECT_EQ(browser_->Evaluate(kSectionText),
              "Notes for Tomáš HAVRÁNEK\n"
              "Tomáš kept the smithy at Dolní Lhota čp. 12 for forty years. He shod the\n"
              "horses of half the district and made the iron cross that still stands above\n"
              "the village well.\n"
              "After Anežka died in 1861 he married Marie Šťastná of Kostelec.\n"
              "\n"
              "His will divided the smithy between Václav and František and left his tools\n"
              "to his grandson Karel.");
    ASSERT_EQ(browser_->FollowLink(ClickLink("Tomáš HAVRÁNEK")), "");
    EXPECT_EQ(browser_->Evaluate(kWhere), "people/p0000001.htm#I0");
    EXPECT_EQ(browser_->Evaluate(kTargetText), "A I0 Tomáš HAVRÁNEK");
}

// Surnames with blanks, apostrophes, accents, Cyrillic letters and the empty surname: each
// link of the surname list, clicked, lands on its surname's row in the index of people.
TEST_F(Browser, EverySurnameLinkLandsOnItsRowInTheIndex) {
    const std::string list = SurnameList("MadeUp300SmallPagesSeparateCharts");
    ASSERT_EQ(browser_->Open(list), "");
    const int count = std::stoi(browser_->Evaluate("document.links.length"));
    int surnames = 0;
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(browser_->Open(list), "");
        const std::string link = "document.links[" + std::to_string(i) + "]";
        const std::string href = browser_->Evaluate(link + ".getAttribute('href')");
        if (href.find("#") == std::string::npos || href.starts_with("#")) continue;
        ++surnames;
        std::string text = browser_->Evaluate(link + ".textContent");
        std::string anchor = text == "(Unknown Surname)" ? "(UNKNOWN_SURNAME)" : text;
        ASSERT_EQ(browser_->FollowLink(link + ".click()"), "") << href;
        EXPECT_EQ(browser_->Evaluate(kTargetText), "A " + anchor + " ") << href;
        // The row starts with the anchor, then the link to the first person of that surname.
        std::string row = browser_->Evaluate(
            "document.querySelector(':target').closest('tr')."
            "querySelector('a[href]').textContent");
        if (text == "(Unknown Surname)")
            EXPECT_TRUE(row.starts_with(", ") || row == "(Unknown Name)") << href << ": " << row;
        else
            EXPECT_TRUE(row.starts_with(text)) << href << ": " << row;
    }
    EXPECT_EQ(surnames, 16);  // every surname of the made-up tree, the empty one too
}

}  // namespace
}  // namespace tavorin::test
