#include "html/html_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "html/make_folders.h"
#include "html/page_frame.h"
#include "test_files.h"

namespace tavorin {
namespace {

using HtmlStream = testing::TempFolderTest;

std::string ExpectFailure(oHtmlStrm& stream, std::string_view text) {
    try {
        stream << text;
    } catch (const std::ios_base::failure& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "no failure raised";
    return {};
}

TEST_F(HtmlStream, OpensNothingBeforeTheFirstWrite) {
    const std::string path = PathOf("page.htm");
    {
        oHtmlStrm stream;
        stream.SetFileName(path);
        EXPECT_FALSE(Exists(path));
    }
    EXPECT_FALSE(Exists(path));
}

TEST_F(HtmlStream, FirstWriteMakesMissingFoldersOnTheWay) {
    const std::string path = PathOf("out/site/index/x0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "Hello " << 42 << ' ' << -7 << ' ' << 1234567u;
    EXPECT_TRUE(stream.BodyWritten());
    stream.Close();
    EXPECT_EQ(ReadFile(path), "Hello 42 -7 1234567</BODY>\n</HTML>\n");
    EXPECT_TRUE(stream.FileName().empty());
    EXPECT_FALSE(stream.BodyWritten());
}

TEST_F(HtmlStream, PageClosedRightAfterItsHeadIsRemoved) {
    const std::string path = PathOf("people/p0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    WritePageHead(stream, "Title", false, "", false);
    EXPECT_TRUE(Exists(path));
    EXPECT_FALSE(stream.BodyWritten());
    stream.Close();
    EXPECT_FALSE(Exists(path));
}

TEST_F(HtmlStream, DeferredTextGoesBeforeWhatFollowsButAloneKeepsNoPage) {
    const std::string head = "<HTML>";
    const std::string path = PathOf("notes/n0000000.htm");
    oHtmlStrm stream;
    // Only deferred text after the head: the page is removed and the text dropped.
    stream.SetFileName(path);
    stream << head;
    stream.MarkHeadComplete();
    stream.WriteDeferred("<PRE>1</PRE>");
    stream.WriteDeferred("<PRE>2</PRE>");
    stream.Close();
    EXPECT_FALSE(Exists(path));
    // Deferred text before a body, between body parts and at the end: all in order, and none
    // of the dropped text.
    stream.SetFileName(path);
    stream << head;
    stream.MarkHeadComplete();
    stream.WriteDeferred("[a]");
    stream << 'x';
    stream.WriteDeferred("[b]");
    stream.WriteDeferred("[c]");
    stream << "yz";
    stream.WriteDeferred("[d]");
    stream.Close();
    EXPECT_EQ(ReadFile(path), "<HTML>[a]x[b][c]yz[d]</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, PageWithOneByteAfterItsHeadIsFinished) {
    const std::string path = PathOf("page.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    WritePageHead(stream, "T", false, "", true);
    stream << 'x';
    stream.Close();
    EXPECT_EQ(ReadFile(path),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
              "<HTML>\n<HEAD>\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
              "<TITLE>T</TITLE>\n</HEAD>\n<BODY>\nx</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, DestructorFinishesTheOpenPage) {
    const std::string path = PathOf("page.htm");
    {
        oHtmlStrm stream;
        stream.SetFileName(path);
        stream << "body";
    }
    EXPECT_EQ(ReadFile(path), "body</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, IsRetargetedFromPageToPage) {
    oHtmlStrm stream;
    for (const char* name : {"a.htm", "b.htm"}) {
        stream.SetFileName(PathOf(name));
        stream << name;
        stream.Close();
    }
    EXPECT_EQ(ReadFile(PathOf("a.htm")), "a.htm</BODY>\n</HTML>\n");
    EXPECT_EQ(ReadFile(PathOf("b.htm")), "b.htm</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, ExistingPageIsTruncated) {
    const std::string path = PathOf("page.htm");
    std::ofstream(path) << "an older and much longer page";
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "new";
    stream.Close();
    EXPECT_EQ(ReadFile(path), "new</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, CloseWithoutAPageDoesNothing) {
    oHtmlStrm stream;
    EXPECT_NO_THROW(stream.Close());
    EXPECT_NO_THROW(stream.Close());
}

TEST_F(HtmlStream, WriteWithoutFileNameRaisesTheStreamFailure) {
    oHtmlStrm stream;
    EXPECT_EQ(ExpectFailure(stream, "text"), "File name can not be empty");
}

TEST_F(HtmlStream, PageThatCannotBeOpenedRaisesTheStreamFailure) {
    // A regular file where a folder is needed: neither the open nor the folders can succeed.
    std::ofstream(PathOf("blocker")) << "file";
    const std::string path = PathOf("blocker/index/x0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    EXPECT_EQ(ExpectFailure(stream, "text"),
              "Can not open file for writing: " + path + " (Not a directory)");
    EXPECT_NO_THROW(stream.Close());
    EXPECT_EQ(ReadFile(PathOf("blocker")), "file");
}

TEST_F(HtmlStream, PageThatCannotBeOpenedIsNotDeletedOnClose) {
    // An existing folder of the page's name makes the open fail; closing must not remove it.
    const std::string path = PathOf("page.htm");
    std::filesystem::create_directory(path);
    oHtmlStrm stream;
    stream.SetFileName(path);
    EXPECT_EQ(ExpectFailure(stream, "x"),
              "Can not open file for writing: " + path + " (Is a directory)");
    stream.Close();
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(HtmlStream, StreamWorksAgainAfterAFailedPage) {
    oHtmlStrm stream;
    std::filesystem::create_directory(PathOf("dir.htm"));
    stream.SetFileName(PathOf("dir.htm"));
    ExpectFailure(stream, "x");
    stream.Close();
    stream.SetFileName(PathOf("ok.htm"));
    stream << "ok";
    stream.Close();
    EXPECT_EQ(ReadFile(PathOf("ok.htm")), "ok</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, FullDiskIsReportedOnClose) {
    if (!Exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    oHtmlStrm stream;
    stream.SetFileName("/dev/full");
    stream << "text that the C stream buffers";
    try {
        stream.Close();
        ADD_FAILURE() << "no failure raised";
    } catch (const std::ios_base::failure& failure) {
        EXPECT_STREQ(failure.what(), "Can not write file: /dev/full");
    }
}

TEST_F(HtmlStream, MakeFoldersCreatesParentsFirst) {
    EXPECT_TRUE(MakeFolders(PathOf("a/b/c/file.htm")));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("a/b/c")));
    // An existing folder fails at every level.
    EXPECT_FALSE(MakeFolders(PathOf("a/b/c/file.htm")));
    EXPECT_FALSE(MakeFolders("file.htm"));
}

}  // namespace
}  // namespace tavorin
