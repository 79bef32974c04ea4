// Past the header, the lines of an 8-bit file are read and cut on a worker thread, in batches;
// wide files are read on the calling thread. These tests read the same large text both ways
// and demand the same lines, so that batch edges, skipped lines and the trailer behave alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../charset/test_window_manager.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/text_file_reader.h"

namespace tavorin {
namespace {

// Over 30,000 lines and over a megabyte: several batches of the worker, with one line longer
// than a whole batch, blank and one-character lines, identifiers, tabs, continuations, and a
// trailer followed by lines that must never be read.
std::string LargeText() {
    std::string text = "0 HEAD\n1 CHAR UTF-8\n2 VERS 5.5\n";
    for (int i = 0; i < 6000; ++i) {
        const std::string n = std::to_string(i);
        text += "0 @I" + n + "@ INDI\n";
        text += "1 NAME Given" + n + " /Surname" + std::to_string(i % 97) + "/\n";
        text += i % 7 == 0 ? "\n  \t\n" : "";
        text += "1\tBIRT\n2 DATE " + std::to_string(1700 + i % 300) + "\n";
        text += i % 11 == 0 ? "x\r\n" : "";
        text += "2 PLAC  Town " + n + " \n";
        text += "1 NOTE first part\n2 CONC  joined\n2 CONT second line\n";
        text += "1 FAMC @F" + std::to_string(i / 3) + "@\n";
        if (i == 2500) {
            text += "1 NOTE " + std::string(300 * 1024, 'n') + "\n";
        }
    }
    text += "0 TRLR\n0 @I99999@ INDI\n1 NAME Never /Read/\n";
    return text;
}

// The same text as UTF-16 little-endian with its byte-order mark; the text is ASCII.
std::string Utf16(const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

std::vector<std::string> AllLines(const std::string& bytes) {
    GedcomReader reader(TextFileReader::FromBytes(bytes, testing::UseTestWindowManager()));
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        lines.push_back(std::to_string(reader.Level()) + "|" + reader.Id() + "|" +
                        std::to_string(static_cast<int>(reader.Tag())) + "|" + reader.Value());
        reader.Advance();
    }
    return lines;
}

TEST(LinePipeline, EightBitFileReadsLikeTheSameTextOnTheCallingThread) {
    const std::string text = LargeText();
    const std::vector<std::string> eightBit = AllLines(text);
    const std::vector<std::string> wide = AllLines(Utf16(text));
    ASSERT_EQ(eightBit.size(), wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        ASSERT_EQ(eightBit[i], wide[i]) << "line " << i;
    }
    // Folded notes and the trailer: the last record is the last before TRLR.
    EXPECT_EQ(eightBit.size(), 6000u * 7 + 1);
    EXPECT_EQ(eightBit[5], "1||" + std::to_string(static_cast<int>(TagCode::kNote)) +
                               "|first part joined\nsecond line");
    EXPECT_EQ(eightBit.back(),
              "1||" + std::to_string(static_cast<int>(TagCode::kFamc)) + "|@F1999@");
}

TEST(LinePipeline, ReaderLeftEarlyStopsItsWorker) {
    const std::string text = LargeText();
    for (int taken = 0; taken < 40; taken += 13) {
        GedcomReader reader(TextFileReader::FromBytes(text, testing::UseTestWindowManager()));
        for (int i = 0; i < taken && !reader.AtEnd(); ++i) {
            reader.Advance();
        }
        // Leaving the scope must stop the worker mid-file without a hang or a leak.
    }
    SUCCEED();
}

TEST(LinePipeline, TinyFilesEndWhereTheyEnd) {
    const std::vector<std::string> cases = {
        "0 HEAD\n",
        "0 HEAD\n0 TRLR\n",
        "0 HEAD\n0 @I1@ INDI\n",
        "0 HEAD\n0 @I1@ INDI\n1 NAME A\n0 TRLR",
        "0 HEAD\n1 CHAR UTF-8\n\n\n0 @I1@ INDI\n\n",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(AllLines(text), AllLines(Utf16(text))) << text;
    }
}

}  // namespace
}  // namespace tavorin
