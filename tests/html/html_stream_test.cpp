/*
 * Tests of oHtmlStrm, a stream that writes one HTML page at a time. It opens nothing until the
 * first write after SetFileName, and it makes the missing folders only for a page that is kept.
 * Close or the destructor appends the closing BODY and HTML tags, and only then does the page
 * reach the disk, replacing any file already there. Failures come out as std::ios_base::failure,
 * from a write with no file name or from Close when the page cannot be made or written;
 * CloseFailure and ExpectFailure turn them into their messages. Text written before
 * MarkHeadComplete counts as head, and deferred text alone keeps no page.
 */
#include "html/html_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "../support/file_size_limit.h"
#include "html/make_folders.h"
#include "html/page_frame.h"
#include "test_files.h"

namespace tavorin {
namespace {

using HtmlStream = testing::TempFolderTest;

// The names in the test's folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    // directory_iterator gives no fixed order, so the names are sorted before tests compare them
    // with a literal list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the message of the failure that Close throws; if none is thrown, it records a non-fatal
// test failure and returns an empty string, so the caller's EXPECT_EQ fails as well.
std::string CloseFailure(oHtmlStrm& stream) {
    try {
        stream.Close();
    } catch (const std::ios_base::failure& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "no failure raised";
    return {};
}

// Same as CloseFailure, but for a single write of `text`.
std::string ExpectFailure(oHtmlStrm& stream, std::string_view text) {
    try {
        stream << text;
    } catch (const std::ios_base::failure& failure) {
        return failure.what();
    }
    ADD_FAILURE() << "no failure raised";
    return {};
}

// Setting the name and destroying the stream without writing leaves no file, even though the
// destructor closes the stream.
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
    // Three folder levels below the test's folder are missing when the first write happens.
    const std::string path = PathOf("out/site/index/x0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    // Strings, a char and signed and unsigned numbers all come out as plain decimal text, with no
    // separators added by the stream.
    stream << "Hello " << 42 << ' ' << -7 << ' ' << 1234567u;
    EXPECT_TRUE(stream.BodyWritten());
    stream.Close();
    // No head was written, so the file holds only the text and the two closing tags.
    EXPECT_EQ(ReadFile(path), "Hello 42 -7 1234567</BODY>\n</HTML>\n");
    // After Close the stream forgets both the name and the body state, which is what allows it to
    // be retargeted.
    EXPECT_TRUE(stream.FileName().empty());
    EXPECT_FALSE(stream.BodyWritten());
}

TEST_F(HtmlStream, PageClosedRightAfterItsHeadIsNeverWritten) {
    const std::string path = PathOf("people/p0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    // With only a head and no body, Close keeps no page, and the folder "people" is not left
    // behind either.
    WritePageHead(stream, "Title", false, "", false);
    EXPECT_FALSE(stream.BodyWritten());
    stream.Close();
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(Exists(PathOf("people")));
}

// The page reaches the disk only when it is closed, as a new file renamed over the old one:
// a reader that has the old page open goes on reading the old page whole.
TEST_F(HtmlStream, PageReplacesTheOldFileWhenClosed) {
    const std::string path = PathOf("page.htm");
    // The temporary ofstream is closed at the end of this statement, so the old page is complete
    // on disk before the reader opens it.
    std::ofstream(path) << "old page";
    std::ifstream reader(path);
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "new";
    // Before Close the new bytes are not visible under the page's name.
    EXPECT_EQ(ReadFile(path), "old page");
    stream.Close();
    // The reader opened earlier still gets the old contents whole after the new page has taken the
    // name.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old page");
    EXPECT_EQ(ReadFile(path), "new</BODY>\n</HTML>\n");
    // No temporary file is left beside the page.
    EXPECT_EQ(FolderEntries(root_), std::vector<std::string>{"page.htm"});
}

TEST_F(HtmlStream, DeferredTextGoesBeforeWhatFollowsButAloneKeepsNoPage) {
    // Anything written before MarkHeadComplete counts as head, not body.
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
    // Two deferred texts after the head are not a body, so the page is removed and the text is
    // lost.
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
    // Each deferred text stays in its place among the body writes; "[d]" follows the last body
    // write and is kept because a body exists.
    EXPECT_EQ(ReadFile(path), "<HTML>[a]x[b][c]yz[d]</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, PageWithOneByteAfterItsHeadIsFinished) {
    const std::string path = PathOf("page.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    // The last argument true gives the full doctype and head; the single byte 'x' is enough body
    // to keep the page.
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
        // The stream is never closed explicitly; leaving the scope finishes the page just as Close
        // would.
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
    // The old contents are longer than the new page, and none of their bytes remain after it.
    std::ofstream(path) << "an older and much longer page";
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "new";
    stream.Close();
    EXPECT_EQ(ReadFile(path), "new</BODY>\n</HTML>\n");
}

TEST_F(HtmlStream, CloseWithoutAPageDoesNothing) {
    oHtmlStrm stream;
    // Close with no page, even twice, throws nothing.
    EXPECT_NO_THROW(stream.Close());
    EXPECT_NO_THROW(stream.Close());
}

TEST_F(HtmlStream, WriteWithoutFileNameRaisesTheStreamFailure) {
    oHtmlStrm stream;
    EXPECT_EQ(ExpectFailure(stream, "text"), "File name can not be empty");
}

TEST_F(HtmlStream, PageThatCannotBeMadeRaisesTheStreamFailureOnClose) {
    // A regular file where a folder is needed: neither the file nor its folders can be made.
    std::ofstream(PathOf("blocker")) << "file";
    const std::string path = PathOf("blocker/index/x0000000.htm");
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "text";
    EXPECT_EQ(CloseFailure(stream),
              "Can not open file for writing: " + path + " (Not a directory)");
    EXPECT_EQ(ReadFile(PathOf("blocker")), "file");
    // After a failed Close the stream holds no page, so another Close throws nothing.
    EXPECT_NO_THROW(stream.Close());
}

TEST_F(HtmlStream, FolderOfThePagesNameIsKeptAndTheStreamWorksOn) {
    const std::string path = PathOf("page.htm");
    // A folder has the page's name, so the page cannot take that name; the folder stays, and the
    // stream serves the next page.
    std::filesystem::create_directory(path);
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << "x";
    EXPECT_EQ(CloseFailure(stream), "Can not open file for writing: " + path + " (Is a directory)");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Nothing left beside it, and the next page is written as usual.
    stream.SetFileName(PathOf("ok.htm"));
    stream << "ok";
    stream.Close();
    EXPECT_EQ(ReadFile(PathOf("ok.htm")), "ok</BODY>\n</HTML>\n");
    EXPECT_EQ(FolderEntries(root_), (std::vector<std::string>{"ok.htm", "page.htm"}));
}

TEST_F(HtmlStream, FullDiskIsReportedOnCloseAndKeepsTheOldPage) {
    const std::string path = PathOf("page.htm");
    std::ofstream(path) << "old page";
    oHtmlStrm stream;
    stream.SetFileName(path);
    stream << std::string(4096, 'x');
    std::string message;
    {
        // The limit exists only around Close, so the writes before it and the reads after it are
        // not subject to it; the 4096-byte body is larger than the 1000 it is given.
        testing::FileSizeLimit fullDisk(1000);
        message = CloseFailure(stream);
    }
    EXPECT_EQ(message, "Can not write file: " + path);
    // A page that fails to be written leaves the old page untouched and no partial file beside it.
    EXPECT_EQ(ReadFile(path), "old page");
    EXPECT_EQ(FolderEntries(root_), std::vector<std::string>{"page.htm"});
}

TEST_F(HtmlStream, MakeFoldersCreatesParentsFirst) {
    // Returns true after making a, a/b and a/b/c; no file is created.
    EXPECT_TRUE(MakeFolders(PathOf("a/b/c/file.htm")));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("a/b/c")));
    // An existing folder fails at every level.
    EXPECT_FALSE(MakeFolders(PathOf("a/b/c/file.htm")));
    EXPECT_FALSE(MakeFolders("file.htm"));
}

}  // namespace
}  // namespace tavorin
