/*
 * Exercises the attribute scanner on inline markup and the full checker on a small site written to
 * a temporary folder, checking the counts and the exact sorted problem lines.
 */
#include "site_checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

TEST(SiteChecker, ReadsAttributesInAnyCaseAndQuoting) {
    std::string page =
        "<a href=\"a.htm#x\">1</a><A HREF='b.htm'>2</A><A Href=c.htm NAME=n>3</A>"
        "<LINK HREF=\"style.css\"><A NAME=\"top\"></A>";
    // LINK's HREF is left out because only A tags are asked for. The unquoted c.htm ends at the
    // space before NAME.
    EXPECT_EQ(AttributeValues(page, "A", "HREF"),
              (std::vector<std::string>{"a.htm#x", "b.htm", "c.htm"}));
    EXPECT_EQ(AttributeValues(page, "a", "name"), (std::vector<std::string>{"n", "top"}));
}

TEST(SiteChecker, FindsMissingPagesAndAnchorsAndIgnoresOtherSites) {
    // The process id keeps concurrent runs from sharing one folder.
    fs::path folder = fs::temp_directory_path() / ("tavorin-site-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "people");
    std::ofstream(folder / "surnames.htm")
        << "<A HREF=\"people/p1.htm#I1\">ok</A><A HREF=\"people/p1.htm#I9\">no anchor</A>"
           "<A HREF=\"people/p2.htm\">no page</A><A HREF=\"http://example.org/\">web</A>"
           "<A HREF=\"&#109;&#97;\">mail</A><A HREF=\"#top\">here</A><A NAME=\"top\"></A>";
    std::ofstream(folder / "people" / "p1.htm")
        << "<A NAME=\"I1\"></A><A HREF=\"../surnames.htm\">up</A>"
           "<A HREF=\"../../outside.htm\">out</A>";
    SiteCheck check = CheckSite(folder);
    // The folder is removed before the expectations run, so a failing check does not leave it
    // behind.
    fs::remove_all(folder);
    EXPECT_EQ(check.pages, 2);
    // Six links: four internal ones from surnames.htm (its http and character-reference links are
    // external) plus both links in p1.htm. Three fragments: I1, I9 and top. p2.htm counts no
    // fragment because it does not exist.
    EXPECT_EQ(check.links, 6);
    EXPECT_EQ(check.fragments, 3);
    EXPECT_EQ(check.problems,
              (std::vector<std::string>{"people/p1.htm: ../../outside.htm: leaves the site",
                                        "surnames.htm: people/p1.htm#I9: no anchor \"I9\" there",
                                        "surnames.htm: people/p2.htm: no such page"}));
}

}  // namespace
}  // namespace tavorin::test
