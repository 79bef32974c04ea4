/*
 * Tests TextFileReader, which turns a byte source into lines. Each test builds a reader from bytes
 * in memory or from a file, then calls DetectSignature. That call picks 8-bit, UTF-16 or UTF-32
 * storage and the byte order from the first bytes, or throws std::ios_base::failure. ReadLine is
 * then called until AtEnd. The fixture gives both kinds of reader the same HeadlessWindowManager
 * and collects lines through ReadAll. The cases cover signature rows, refused starts, open
 * failures, line-end detection, the 0x1A end mark, raw 8-bit lines against NFC UTF-8 from wide
 * input, partial last units and lines that cross read blocks.
 */
#include "gedcom/text_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <utility>
#include <vector>

#include "../support/sample_files.h"
#include "services/headless_window_manager.h"
#include "services/stream_failure.h"
#include "services/text_helpers.h"
#include "unicode_bytes.h"

namespace tavorin {
namespace {

// The lines of a reader up to AtEnd, the line that met the end included.
std::vector<std::string> ReadAll(TextFileReader& reader) {
    std::vector<std::string> lines;
    // The string starts non-empty so that, for a reader already at its end, the check below still
    // shows that a read past the end writes an empty line rather than leaving the string
    // untouched.
    std::string line = "stale";
    // Reading stops only at AtEnd, so input that ends in a line end yields a last empty line. That
    // is why most expected vectors end in "".
    while (!reader.AtEnd()) {
        reader.ReadLine(line);
        lines.push_back(line);
    }
    // One extra read after AtEnd, to pin down what a read past the end gives.
    reader.ReadLine(line);
    EXPECT_EQ(line, "") << "a read past the end gives an empty line";
    return lines;
}

class TextFileReaderTest : public ::testing::Test {
  protected:
    std::vector<std::string> ReadBytes(const std::string& bytes) {
        // DetectSignature is called before any read, as in every test here.
        TextFileReader reader = TextFileReader::FromBytes(bytes, windowManager_);
        reader.DetectSignature();
        return ReadAll(reader);
    }

    std::vector<std::string> ReadSample(const std::string& name) {
        TextFileReader reader(testing::SamplePath(name), windowManager_);
        reader.DetectSignature();
        return ReadAll(reader);
    }

    // EncodeWide writes no byte-order mark, so unmarked rows test detection from the leading '0'
    // alone.
    static std::string Encode(std::u32string_view text, int unitSize, bool bigEndian) {
        return testing::EncodeWide(text, unitSize, bigEndian);
    }

    // Declared before windowManager_, which is built from it, because members are initialised in
    // declaration order.
    TextServices textServices_{"C"};
    HeadlessWindowManager windowManager_{textServices_};
};

// A fresh reader reports neither wide nor big-endian until DetectSignature runs. Each row must
// then read as "0 HEAD" plus the empty line after the final LF. Unmarked rows are told apart by
// where the '0' falls. As UTF-16 LE the text starts 30 00 20 00, and as UTF-32 BE it starts 00 00
// 00 30.
TEST_F(TextFileReaderTest, SignatureRowsChooseTheStorage) {
    struct Case {
        std::string bytes;
        bool wide16;
        bool wide32;
        bool bigEndian;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"\xFF\xFE\x00\x00"s + Encode(U"0 HEAD\n", 4, false), false, true, false},
        {"\x00\x00\xFE\xFF"s + Encode(U"0 HEAD\n", 4, true), false, true, true},
        {Encode(U"0 HEAD\n", 4, false), false, true, false},
        {Encode(U"0 HEAD\n", 4, true), false, true, true},
        {"\xFF\xFE"s + Encode(U"0 HEAD\n", 2, false), true, false, false},
        {"\xFE\xFF"s + Encode(U"0 HEAD\n", 2, true), true, false, true},
        {"\xEF\xBB\xBF"
         "0 HEAD\n",
         false, false, false},
        {Encode(U"0 HEAD\n", 2, false), true, false, false},
        {Encode(U"0 HEAD\n", 2, true), true, false, true},
        {"0 HEAD\n", false, false, false},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        TextFileReader reader = TextFileReader::FromBytes(c.bytes, windowManager_);
        // Before detection all three flags are false.
        EXPECT_FALSE(reader.IsWide16() || reader.IsWide32() || reader.IsBigEndian());
        reader.DetectSignature();
        // Messages count rows from 1, as row + 1.
        EXPECT_EQ(reader.IsWide16(), c.wide16) << "row " << row + 1;
        EXPECT_EQ(reader.IsWide32(), c.wide32) << "row " << row + 1;
        EXPECT_EQ(reader.IsBigEndian(), c.bigEndian) << "row " << row + 1;
        EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"0 HEAD", ""})) << "row " << row + 1;
    }
}

TEST_F(TextFileReaderTest, FirstRowWinsForFfFe0000) {
    // FF FE 00 00 could start UTF-16 with a U+0000, but the UTF-32 row is tested first.
    const std::string bytes(
        "\xFF\xFE\x00\x00"
        "0\x00\x00\x00",
        8);
    TextFileReader reader = TextFileReader::FromBytes(bytes, windowManager_);
    reader.DetectSignature();
    EXPECT_TRUE(reader.IsWide32());
    EXPECT_FALSE(reader.IsWide16());
    // The eight bytes are the mark and one UTF-32 unit for '0'. There is no line end, so there is
    // no empty line after it.
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"0"}));
}

// Each start either carries a mark not followed by a leading '0' or has no mark and no leading
// '0'. "\xFE\xFF\x00\x31" is a UTF-16 BE mark followed by the unit 0x31, a '1'. The whole message
// is compared, including its ": iostream stream error" suffix.
TEST_F(TextFileReaderTest, UnknownStartsAreRefused) {
    using namespace std::string_literals;
    const std::string starts[] = {
        "\xEF\xBB\xBF 0 HEAD\n",  // a UTF-8 mark followed by a space
        "\xEF\xBB\xBF\r\n0 HEAD\n",
        "1 HEAD\n",
        " 0 HEAD\n",
        "\xFE\xFF\x00\x31"s,
        "",
        "0",
        "0\n\n",  // shorter than four bytes
    };
    for (const std::string& start : starts) {
        TextFileReader reader = TextFileReader::FromBytes(start, windowManager_);
        try {
            reader.DetectSignature();
            // Reached only if DetectSignature accepted the start.
            ADD_FAILURE() << "accepted: " << start;
        } catch (const std::ios_base::failure& failure) {
            EXPECT_STREQ(failure.what(),
                         "Unknown file format - file does not start with a utf8/16/32 Byte order "
                         "mark or a leading '0' character: iostream stream error");
        }
    }
}

TEST_F(TextFileReaderTest, UnopenableFilesNameThePathAndTheReason) {
    // A name with blanks inside it, under the temporary folder, that is never created.
    const std::string missing = ::testing::TempDir() + "/no such file.ged";
    // The temporary folder itself is the directory case. Each reason is the system's error text,
    // which the message carries in parentheses after the path.
    const std::pair<std::string, std::string> cases[] = {
        {missing, "No such file or directory"},
        {::testing::TempDir(), "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            // The constructor throws, so DetectSignature is never reached.
            TextFileReader reader(path, windowManager_);
            ADD_FAILURE() << "opened: " << path;
        } catch (const std::ios_base::failure& failure) {
            EXPECT_EQ(std::string(failure.what()), "Failed to open file for reading: " + path +
                                                       ": iostream stream error (" + reason + ")");
        }
    }
}

// The first line end fixes the convention for the whole input. With "0 A\n\r1 B\n\r", LF CR ends
// every line. In "0 A\n1 B\rC\n", the CR stays inside the second line. Each case is checked as
// 8-bit bytes and as UTF-16 and UTF-32 in both byte orders, five storages in all.
TEST_F(TextFileReaderTest, LineEndsAreDecidedByTheFirstOne) {
    struct Case {
        std::u32string_view text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {U"0 A\r\n1 B\r\n", {"0 A", "1 B", ""}},
        {U"0 A\n1 B\n", {"0 A", "1 B", ""}},
        {U"0 A\r1 B\r", {"0 A", "1 B", ""}},
        {U"0 A\n\r1 B\n\r", {"0 A", "1 B", ""}},
        {U"0 A\n1 B", {"0 A", "1 B"}},
        {U"0 A\n\n1 B\n", {"0 A", "", "1 B", ""}},
        {U"0 A\n\r\n\r1 B\n\r", {"0 A", "", "1 B", ""}},
        {U"0 A\r\r1 B\r", {"0 A", "", "1 B", ""}},
        {U"0 A\r\n\r\n1 B", {"0 A", "", "1 B"}},
        // A stray CR stays in the line of an LF or CR LF file.
        {U"0 A\n1 B\rC\n", {"0 A", "1 B\rC", ""}},
        {U"0 A\r\n1 \rB\r\n", {"0 A", "1 \rB", ""}},
        // In a CR file an LF right after a CR goes with it; a lone LF stays in the line.
        {U"0 A\r1 B\r\n2 C\r", {"0 A", "1 B", "2 C", ""}},
        {U"0 A\r1 B\nC\r", {"0 A", "1 B\nC", ""}},
        {U"0 A\r", {"0 A", ""}},
        {U"0 AB", {"0 AB"}},
    };
    for (const Case& c : cases) {
        std::string narrow;
        // Narrowing each char32_t to char keeps the text, since every case is ASCII.
        for (char32_t ch : c.text) {
            narrow.push_back(static_cast<char>(ch));
        }
        EXPECT_EQ(ReadBytes(narrow), c.lines) << "8-bit: " << narrow;
        for (int unitSize : {2, 4}) {
            for (bool bigEndian : {false, true}) {
                EXPECT_EQ(ReadBytes(Encode(c.text, unitSize, bigEndian)), c.lines)
                    << unitSize * 8 << (bigEndian ? " BE: " : " LE: ") << narrow;
            }
        }
    }
}

// In 8-bit input, with or without the UTF-8 mark, a 0x1A byte ends reading. The line that holds it
// is cut before it, and the rest of the input is dropped, so "2 C" never appears. In UTF-16, 0x1A
// is an ordinary character that stays in its line.
TEST_F(TextFileReaderTest, EndMarkEndsOnlyEightBitInput) {
    EXPECT_EQ(ReadBytes(std::string("0 A\n1 B\x1A\n2 C\n")),
              (std::vector<std::string>{"0 A", "1 B"}));
    // The LF before the mark still ends a line, so the empty line after it is kept.
    EXPECT_EQ(ReadBytes(std::string("0 A\n\x1A")), (std::vector<std::string>{"0 A", ""}));
    EXPECT_EQ(ReadBytes(std::string("\xEF\xBB\xBF"
                                    "0 A\x1A")),
              (std::vector<std::string>{"0 A"}));
    EXPECT_EQ(ReadBytes(Encode(U"0 A\x1A\n1 B", 2, false)),
              (std::vector<std::string>{"0 A\x1A", "1 B"}));
}

// 8-bit lines pass through undecoded. The single byte E1, the valid UTF-8 pair C3 A9, FF and a NUL
// all come out unchanged. The s suffix keeps the NUL in the literal.
TEST_F(TextFileReaderTest, EightBitLinesAreRawBytes) {
    using namespace std::string_literals;
    const std::string line =
        "1 NAME \xE1"
        "e \xC3\xA9\xFF\x00z"s;
    EXPECT_EQ(ReadBytes("0 HEAD\r\n" + line + "\r\n"),
              (std::vector<std::string>{"0 HEAD", line, ""}));
}

// Wide input is decoded and composed. E followed by U+0301 becomes U+00C9 (C3 89), the precomposed
// U+00E9 stays C3 A9 and U+4E2D becomes E4 B8 AD.
TEST_F(TextFileReaderTest, WideLinesBecomeNfcUtf8) {
    // U+1F600 as one UTF-32 unit becomes the pair D83D DE00; the same pair from UTF-16 stands.
    const std::u32string_view text = U"0 \U0001F600 E\u0301 \u00E9 \u4E2D\n";
    const std::vector<std::string> expected = {"0 \xF0\x9F\x98\x80 \xC3\x89 \xC3\xA9 \xE4\xB8\xAD",
                                               ""};
    for (int unitSize : {2, 4}) {
        for (bool bigEndian : {false, true}) {
            EXPECT_EQ(ReadBytes(Encode(text, unitSize, bigEndian)), expected)
                << unitSize << bigEndian;
        }
    }
    // A code point beyond Unicode cannot be a character.
    EXPECT_EQ(ReadBytes(Encode(U"0 ", 4, false) + std::string("\x00\x00\x11\x00", 4)),
              (std::vector<std::string>{"0 \xEF\xBF\xBD"}));
}

// Bytes too few to form a whole unit at the end are dropped. That is one byte after UTF-16, or
// three after UTF-32. So "1 B" is the last line, with no empty line after it.
TEST_F(TextFileReaderTest, IncompleteLastUnitIsIgnored) {
    EXPECT_EQ(ReadBytes(Encode(U"0 A\n1 B", 2, false) + "\n"),
              (std::vector<std::string>{"0 A", "1 B"}));
    EXPECT_EQ(ReadBytes(Encode(U"0 A\n1 B", 4, true) + "\n\n\n"),
              (std::vector<std::string>{"0 A", "1 B"}));
}

TEST_F(TextFileReaderTest, LinesCrossingReadBlocksComeOutWhole) {
    // Several read blocks long, so that lines, line ends and units straddle block boundaries.
    std::u32string text = U"0 HEAD\r";
    std::vector<std::string> expected = {"0 HEAD"};
    // Text grows to at least 3 << 20 = 3,145,728 code points. Note lines cycle through 0 to 4999
    // x's, so line lengths keep shifting against any block size.
    for (int i = 0; text.size() < (std::size_t{3} << 20); ++i) {
        std::string line = "1 NOTE " + std::string(static_cast<std::size_t>(i % 5000), 'x');
        text.append(line.begin(), line.end());
        text += U"\r\n";
        expected.push_back(line);
    }
    expected.push_back("");
    const std::string path = ::testing::TempDir() + "/tavorin_long_lines.ged";
    for (int unitSize : {1, 2, 4}) {
        std::string bytes;
        // Narrowing to bytes keeps the text, since it is all ASCII. The unmarked 8-bit file is
        // recognised by its leading '0'.
        if (unitSize == 1) {
            bytes.assign(text.begin(), text.end());
        } else {
            // unitSize == 4 picks big-endian, so UTF-16 is tested little-endian and UTF-32
            // big-endian.
            bytes = Encode(text, unitSize, unitSize == 4);
        }
        // The temporary ofstream is flushed and closed at the end of this statement, before the
        // reader opens the same path.
        std::ofstream(path, std::ios::binary) << bytes;
        TextFileReader reader(path, windowManager_);
        reader.DetectSignature();
        EXPECT_EQ(ReadAll(reader), expected) << "unit size " << unitSize;
    }
    // The file is removed after all three storages have used it.
    std::filesystem::remove(path);
}

// The four LTER files must give the same lines apart from their own note. The 51 entries of the LF
// file end with "0 TRLR" and then the empty line after its last line end.
TEST_F(TextFileReaderTest, LineEndSamplesGiveTheSameLines) {
    TAVORIN_REQUIRE_SAMPLES("LTERLF.ged", "LTERCR.ged", "LTERCRLF.ged", "LTERLFCR.ged",
                            "TGC551.ged", "TGC551LF.ged", "TGC55C.ged", "TGC55CLF.ged");
    // The four files differ only in the note that tells how their lines end.
    auto withoutNote = [](std::vector<std::string> lines) {
        std::erase_if(lines, [](const std::string& l) { return l.find("terminated") != l.npos; });
        return lines;
    };
    const std::vector<std::string> lf = ReadSample("LTERLF.ged");
    // This is an assert, because the checks below index into lf.
    ASSERT_EQ(lf.size(), 51u);
    EXPECT_EQ(lf.front(), "0 HEAD");
    EXPECT_EQ(lf[lf.size() - 2], "0 TRLR");
    for (const char* name : {"LTERCR.ged", "LTERCRLF.ged", "LTERLFCR.ged"}) {
        const std::vector<std::string> lines = ReadSample(name);
        EXPECT_EQ(lines.size(), lf.size()) << name;
        EXPECT_EQ(withoutNote(lines), withoutNote(lf)) << name;
    }
    // Each TGC pair must read identically line for line.
    EXPECT_EQ(ReadSample("TGC551.ged"), ReadSample("TGC551LF.ged"));
    EXPECT_EQ(ReadSample("TGC55C.ged"), ReadSample("TGC55CLF.ged"));
    EXPECT_EQ(ReadSample("TGC55C.ged").size(), 2198u);
}

// Seven storages of one file must agree once the notes naming their byte order, mark and line ends
// are removed. Then the UTF-16 LE and BE forms of the 5.5.5 sample are checked against its 8-bit
// form.
TEST_F(TextFileReaderTest, UnicodeSamplesGiveTheSameText) {
    TAVORIN_REQUIRE_SAMPLES("ULHCL.ged", "UHLBOMCL.ged", "UHLCL.ged", "ULHBOMCL.ged", "ULHC.ged",
                            "ULHL.ged", "ULHLC.ged", "555SAMPLE.ged", "555SAMPLE16LE.ged",
                            "555SAMPLE16BE.ged");
    // The files differ only in the notes that tell their byte order, mark and line ends.
    auto withoutNotes = [](std::vector<std::string> lines) {
        std::erase_if(lines, [](const std::string& l) {
            return l.find("terminated") != l.npos || l.find("stored in") != l.npos ||
                   l.find("byte order mark") != l.npos;
        });
        return lines;
    };
    const std::vector<std::string> reference = ReadSample("ULHCL.ged");
    // This is an assert, because the checks below index into reference.
    ASSERT_EQ(reference.size(), 330u);
    EXPECT_EQ(reference.front(), "0 HEAD");
    EXPECT_EQ(reference[1], "1 CHAR UNICODE");
    for (const char* name :
         {"UHLBOMCL.ged", "UHLCL.ged", "ULHBOMCL.ged", "ULHC.ged", "ULHL.ged", "ULHLC.ged"}) {
        const std::vector<std::string> lines = ReadSample(name);
        EXPECT_EQ(lines.size(), reference.size()) << name;
        EXPECT_EQ(withoutNotes(lines), withoutNotes(reference)) << name;
    }

    // The UTF-16 forms of the 5.5.5 sample read as its UTF-8 form, but for the CHAR line and
    // blanks at line ends.
    auto normalised = [](std::vector<std::string> lines) {
        for (std::string& line : lines) {
            line = std::string(TrimBlanks(line));
        }
        // The CHAR line is dropped because each storage declares its own character set there.
        std::erase_if(lines, [](const std::string& l) { return l.starts_with("1 CHAR "); });
        return lines;
    };
    const std::vector<std::string> utf8 = ReadSample("555SAMPLE.ged");
    ASSERT_EQ(utf8.size(), 98u);
    EXPECT_EQ(normalised(ReadSample("555SAMPLE16LE.ged")), normalised(utf8));
    EXPECT_EQ(normalised(ReadSample("555SAMPLE16BE.ged")), normalised(utf8));
}

// Each sample must run from "0 HEAD" to "0 TRLR" followed by the empty line. No line may keep a CR
// or LF, whatever the file's line-end style.
TEST_F(TextFileReaderTest, EightBitSamplesReadFromHeadToTrailer) {
    const std::vector<std::string> names = {"555SAMPLE.ged", "MINIMAL555.ged", "SIMPLE.ged",
                                            "allged.ged",    "ansel.ged",      "TGC551LF.ged"};
    TAVORIN_REQUIRE_SAMPLES();
    ASSERT_TRUE(testing::SamplesPresent(names));
    for (const std::string& name : names) {
        const std::vector<std::string> lines = ReadSample(name);
        // At least three entries are needed before indexing the second to last one.
        ASSERT_GE(lines.size(), 3u) << name;
        EXPECT_EQ(lines.front(), "0 HEAD") << name;
        EXPECT_EQ(lines[lines.size() - 2], "0 TRLR") << name;
        EXPECT_EQ(lines.back(), "") << name;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace tavorin
