/*
 * Checks the HTML page frame. WritePageHead writes the doctype, title and optional style-sheet
 * link through an oHtmlStrm. Close then adds the end of the body and document, which the test
 * marks off with a '.' written in between. It also checks the footer's version text and
 * EncodeAsCharRefs, which writes each code point as a decimal character reference.
 */
#include "html/page_frame.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fake_window_manager.h"
#include "test_files.h"

namespace tavorin {
namespace {

using PageFrame = testing::TempFolderTest;

// In the title, < becomes &lt;, while & and > are written as they are. Non-ASCII UTF-8 bytes pass
// through unchanged.
constexpr std::string_view kHeadStart =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<HTML>\n<HEAD>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
    "<TITLE>Index: \xC3\x89mile & &lt;Co></TITLE>\n";

TEST_F(PageFrame, PageHeadLinksTheStyleSheet) {
    struct Case {
        bool include;
        std::string_view name;
        bool atRoot;
        std::string_view link;  // empty: no LINK line
    };
    const Case cases[] = {
        {true, "style.css", false, "../style.css"},
        {true, "style.css", true, "style.css"},
        {true, "http://example.org/s.css", false, "http://example.org/s.css"},
        {true, "https://example.org/s.css", false, "https://example.org/s.css"},
        {true, "HTTP://example.org/s.css", false, "../HTTP://example.org/s.css"},
        {true, "Https://example.org/s.css", false, "../Https://example.org/s.css"},
        {true, "", false, ""},
        {false, "style.css", false, ""},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf("page.htm");
        oHtmlStrm stream;
        stream.SetFileName(path);
        WritePageHead(stream, "Index: \xC3\x89mile & <Co>", c.include, c.name, c.atRoot);
        stream << '.';
        stream.Close();
        std::string expected(kHeadStart);
        if (!c.link.empty()) {
            expected += "<LINK href=\"" + std::string(c.link) +
                        "\" rel=\"stylesheet\" type=\"text/css\">\n";
        }
        expected += "</HEAD>\n<BODY>\n.</BODY>\n</HTML>\n";
        EXPECT_EQ(ReadFile(path), expected) << c.name << " atRoot " << c.atRoot;
    }
}

// No "<" in a stored name can end the title: every one is written as "&lt;".
TEST_F(PageFrame, PageTitleShowsMarkupAsText) {
    const std::string path = PathOf("page.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    // Both the closing-title text and the script tags are written as text, because each < is
    // escaped.
    WritePageHead(stream, "Ann </TITLE><script>alert(1)</script> & <b>Bob</b>", false, "", true);
    stream << '.';
    stream.Close();
    const std::string page = ReadFile(path);
    EXPECT_NE(page.find("<TITLE>Ann &lt;/TITLE>&lt;script>alert(1)&lt;/script> & "
                        "&lt;b>Bob&lt;/b></TITLE>\n</HEAD>\n"),
              std::string::npos)
        << page;
}

// The fake window manager starts with build 0, which leaves the build number off. Setting it to 2
// turns 3.63 into 3.63.2.
TEST(PageFooter, ShowsTheBuildNumberOnlyWhenNotZero) {
    testing::FakeWindowManager windowManager;
    std::ostringstream zero;
    WriteFooter(zero, windowManager);
    EXPECT_EQ(zero.str(),
              "<HR>Family Tree Web Pages created using <A HREF=\"https://tavorin.org/\">Tavorin</A>"
              " Version 3.63\n<HR>\n");
    windowManager.versionBuild = 2;
    std::ostringstream two;
    WriteFooter(two, windowManager);
    EXPECT_EQ(two.str(),
              "<HR>Family Tree Web Pages created using <A HREF=\"https://tavorin.org/\">Tavorin</A>"
              " Version 3.63.2\n<HR>\n");
}

TEST(EncodeAsCharRefs, WritesOneReferencePerCharacter) {
    EXPECT_EQ(EncodeAsCharRefs("mailto:"), "&#109;&#97;&#105;&#108;&#116;&#111;&#58;");
    EXPECT_EQ(EncodeAsCharRefs(""), "");
    EXPECT_EQ(EncodeAsCharRefs("a@b.org"), "&#97;&#64;&#98;&#46;&#111;&#114;&#103;");
    // Non-ASCII addresses: one reference per code point, not per byte.
    EXPECT_EQ(EncodeAsCharRefs("j\xC3\xBCrg@x"), "&#106;&#252;&#114;&#103;&#64;&#120;");
    // A four-byte UTF-8 sequence gives one reference, &#128512;, not four.
    EXPECT_EQ(EncodeAsCharRefs("\xF0\x9F\x98\x80"), "&#128512;");
    // A byte outside any valid sequence becomes the replacement character.
    EXPECT_EQ(EncodeAsCharRefs("a\xFF"
                               "b"),
              "&#97;&#65533;&#98;");
}

}  // namespace
}  // namespace tavorin
