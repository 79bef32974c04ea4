// The page and text-index checks that the whole-site tests rely on find what they should.
#include <gtest/gtest.h>

#include <fstream>

#include "site_builder.h"
#include "site_checker.h"

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;

const std::string kHead =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
    "<TITLE>t</TITLE>\n</HEAD>\n<BODY>\n";
const std::string kTail = "</BODY>\n</HTML>\n";

TEST(PageChecks, FindStructuralFaultsAndEmptyPages) {
    struct Case {
        std::string body;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {"<H1 ALIGN=CENTER><A NAME=\"I1\">Jiří</A></H1><BR>\n<!-- a <comment> -->\n<HR>", {}},
        {"<UL><LI>a<BR>\n<UL><LI>b</LI></UL>\n<LI>c<BR>\n</UL>", {}},
        {"<UL>\n<LI>x</LI>\n", {"line 10: </BODY> closes <UL>"}},
        {"<B>x</I></B>", {"line 8: </I> closes <B>"}},
        {"a < b", {"line 8: \"<\" that opens no tag"}},
        {"<A HREF=\"x.htm>x</A>", {"line 8: tag A not closed by \">\""}},
        {"x</BR>", {"line 8: end tag of BR, which has none"}},
        {"<PRE>\n\n\n</PRE><DIV><HR>\n</DIV>", {"empty page: the body holds no text"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageProblems(kHead + c.body + kTail), c.problems) << c.body;
    EXPECT_EQ(PageProblems("<HTML><BODY>x</BODY></HTML>"),
              (std::vector<std::string>{"does not open with the HTML 4.01 head",
                                        "does not end with </BODY></HTML>"}));
}

TEST(PageChecks, TextIndexLinesNeedTheHeadersSeparatorCount) {
    fs::path folder = TestFolder();
    fs::path file = folder / "index.txt";
    std::ofstream(file, std::ios::binary)
        << "URL;;Surname;;Given Name;;Birth Date;;Birth Place;;Death Date;;Death Place\n"
           "people/p0000000.htm#I1;;SMITH;;John;;1900;;\"Leeds;;York\";;;;\n"
           "people/p0000000.htm#I2;;SMITH;;Mary;;;;;;\n"
           "people/p0000000.htm#I3;;SMITH;;Anne;;;;\"a \"quoted\" place\";;1950;;\"Gent\"\n";
    EXPECT_EQ(CheckTextIndex(file, ";;", false),
              (std::vector<std::string>{
                  "line 3 has 5 separators, not 6: people/p0000000.htm#I2;;SMITH;;Mary;;;;;;"}));
    EXPECT_EQ(CheckTextIndex(file, ";;", true).front(),
              "line 1 is not the header: "
              "URL;;Surname;;Given Name;;Birth Date;;Birth Place;;Death Date;;Death Place");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tavorin::test
