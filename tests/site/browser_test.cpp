// The example site in a real browser: headless Chromium opens the surname list, follows the
// links a reader would click to a person's entry and on to the person's charts and notes, and
// the test reads the text the browser rendered, non-Latin-1 names included.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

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

// Payloads that would each change the page's title (or leave a trace a check below finds) if
// they ran; the surname one also tries to break out of the anchor name it is written into.
std::string AllPayloads() {
    return "<script>document.title='PWNED 1'</script>"
           "<img src=x onerror=\"document.title='PWNED 2'\">"
           "<svg onload=\"document.title='PWNED 3'\">"
           "<a href=\"javascript:document.title='PWNED 4'\">j</a>"
           "<iframe src=\"javascript:parent.document.title='PWNED 5'\"></iframe>"
           "<meta http-equiv=\"refresh\" content=\"0;url=http://evil.example/\">"
           "<base href=\"http://evil.example/\">"
           "<body onload=\"document.title='PWNED 7'\">"
           "<input autofocus onfocus=\"document.title='PWNED 8'\">"
           "<details open ontoggle=\"document.title='PWNED 9'\">"
           "<object data=\"javascript:parent.document.title='PWNED 10'\"></object>"
           "<embed src=\"javascript:document.title='PWNED 11'\">"
           "<b onmouseover=\"document.title='PWNED 12'\" style=\"x:expression(alert(1))\">h</b>"
           "<a href=\"jav&#x61;script:document.title='PWNED 13'\">e</a>"
           "<a href=\" &#14; java&Tab;script&colon;document.title='PWNED 14'\">c</a>"
           "<img src=\"x\" onerror=\"document.title='PWNED 15'\"/>"
           "<style>body{display:none}</style>"
           "<b title=\"x\"onclick=\"document.title='PWNED 17'\">k</b>"
           "<img src=x onerror=\"document.title='PWNED 16'\"//";
}

// What the page in the tab shows of anything a payload could do: a changed title, another
// address or base address, an element or attribute that could run or load something, a link
// or picture with another scheme. "clean" when there is nothing.
const char* kPayloadTraces =
    "(() => { const bad = []; if (document.title.startsWith('PWNED')) bad.push(document.title);"
    " if (document.baseURI !== location.href) bad.push('base ' + document.baseURI);"
    " for (const e of document.querySelectorAll('script,iframe,frame,object,embed,base,form,"
    "input,button,svg,math,style,link,textarea,details')) bad.push(e.tagName);"
    " if (document.querySelectorAll('meta').length !== 1) bad.push('meta');"
    " for (const e of document.querySelectorAll('*')) for (const a of e.attributes)"
    " if (/^on/i.test(a.name)) bad.push(e.tagName + ' ' + a.name);"
    " for (const a of document.querySelectorAll('[href]')) if (!/^(https?|mailto|file):$/"
    ".test(a.protocol)) bad.push('link ' + a.href);"
    " for (const i of document.images) if (i.getAttribute('src') !== null && !/^(https?|file):$/"
    ".test(new URL(i.src).protocol)) bad.push('picture ' + i.src);"
    " return bad.join('; ') || 'clean'; })()";

// Every payload in every kind of stored text, and in the GEDCOM file's name: on every page of
// the site none of them runs, moves the visitor elsewhere or leaves an element that could.
TEST_F(Browser, StoredPayloadsRunOnNoPageOfTheSite) {
    const std::string p = AllPayloads();
    SiteConfig config;
    config.name = "Payloads";
    config.gedcomName = "tree--><img src=x onerror=\"document.title='PWNED f'\">.ged";
    config.gedcomText =
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME <img src=x onerror=\"document.title='PWNED n'\"> "
        "/O\"Brien\"><img src=x onerror=\"document.title='PWNED s'\">/\n"
        "1 BIRT\n2 DATE " +
        p + "\n2 PLAC " + p + "\n2 _WITN " + p + "\n2 NOTE " + p +
        "\n"
        "1 OCCU " +
        p + "\n1 DEAT\n2 CAUS " + p + "\n1 ADDR " + p +
        "\n"
        "1 EVEN " +
        p + "\n2 TYPE " + p +
        "\n2 DATE 1900\n2 PLAC York\n"
        "1 NOTE " +
        p +
        "\n1 FAMC @F1@\n1 FAMS @F2@\n"
        "0 @I2@ INDI\n1 NAME Father /Parent/\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Ann /Partner/\n1 FAMS @F2@\n"
        "0 @I4@ INDI\n1 NAME Child /Partner/\n1 FAMC @F2@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I4@\n1 NOTE " +
        p +
        "\n"
        "1 MARR\n2 DATE " +
        p + "\n2 PLAC " + p + "\n1 EVEN\n2 TYPE " + p + "\n2 NOTE " + p + "\n0 TRLR\n";
    config.settings = {"IncludeNotes=1",          "IndexIncludesGedcomId=1",
                       "IncludeAncestorChart=1",  "IncludeDescendentChart=1",
                       "SeparateAncestorChart=1", "IncludePlaceOfBirthInIndex=1"};
    std::string error;
    site_ = BuildSite(config, folder_, error);
    ASSERT_EQ(error, "");
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(site_)) {
        if (entry.path().extension() != ".htm") continue;
        ++pages;
        const std::string url = "file://" + entry.path().string();
        ASSERT_EQ(browser_->Open(url), "") << url;
        // Time for a refresh, a failed picture or a focus to do its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(browser_->Evaluate("location.href === " + JsonQuoted(url)), "true") << url;
        EXPECT_EQ(browser_->Evaluate(kPayloadTraces), "clean") << url;
    }
    EXPECT_GE(pages, 6);

    // The surname with its quotes (upper-cased on import) still links from the surname list
    // to its row in the index.
    ASSERT_EQ(browser_->Open("file://" + (site_ / "surnames.htm").string()), "");
    const std::string surname = "O\"BRIEN\"><IMG SRC=X ONERROR=\"DOCUMENT.TITLE='PWNED S'\">";
    ASSERT_EQ(browser_->FollowLink(ClickLink("O\"BRIEN\">")), "");
    EXPECT_EQ(browser_->Evaluate(kTargetText), "A " + surname + " ");
}

// A note with bold text, a link to another site and a picture shows all three.
TEST_F(Browser, AllowedMarkupInNotesStillRenders) {
    SiteConfig config;
    config.name = "AllowedMarkup";
    config.gedcomText =
        "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME John /Smith/\n"
        "1 NOTE <p style=\"text-align: left;\" dir=\"ltr\">Born <b>at home</b>, see <a href=\"http"
        "://example.com/smith.html\">the family site</a>.</p><img src=\"../grandpa.png\" "
        "alt=\"Grandpa\" width=\"2\" height=\"2\">\n0 TRLR\n";
    config.settings = {"IncludeNotes=1"};
    std::string error;
    site_ = BuildSite(config, folder_, error);
    ASSERT_EQ(error, "");
    // A picture of one pixel.
    const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
        0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    std::ofstream(site_ / "grandpa.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);

    ASSERT_EQ(browser_->Open("file://" + (site_ / "notes/n0000000.htm").string()), "");
    EXPECT_EQ(browser_->Evaluate("document.querySelector('p b').textContent"), "at home");
    EXPECT_EQ(browser_->Evaluate("getComputedStyle(document.querySelector('p b')).fontWeight"),
              "700");
    EXPECT_EQ(browser_->Evaluate("[...document.links].find(a => a.textContent === 'the family "
                                 "site').href"),
              "http://example.com/smith.html");
    EXPECT_EQ(browser_->Evaluate("(() => { const i = document.images[0]; return i.alt + ' ' + "
                                 "i.complete + ' ' + i.naturalWidth + ' ' + i.width; })()"),
              "Grandpa true 1 2");
}

}  // namespace
}  // namespace tavorin::test
