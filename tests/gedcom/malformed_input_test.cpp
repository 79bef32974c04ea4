// Hostile and broken GEDCOM input: every case either imports or fails with its own message,
// and a tree that imported can be exported. None may crash or hang; the large cases are sized
// so that work growing faster than the input would show as a test that does not finish.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "events/note_table.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/headless_window_manager.h"
#include "services/string_setter.h"
#include "settings/export_options.h"

namespace tavorin {
namespace {

// The full error for input whose start is neither a byte-order mark nor a leading '0'. The prefix
// test also expects it for any input shorter than four bytes, and OneByte expects it for a lone
// "0".
constexpr std::string_view kUnknownFormat =
    "Unknown file format - file does not start with a utf8/16/32 Byte order mark or a leading "
    "'0' character: iostream stream error";
// Reported when the start is recognised but no HEAD line can be read: "0 HE", "0 HEA", or a NUL
// right after the header's level.
constexpr std::string_view kInvalidHeader = "Invalid GedCom file header";

std::string Header(std::string_view charset = "UTF-8") {
    return "0 HEAD\n1 CHAR " + std::string(charset) + "\n";
}

// A couple with a daughter and a family note: small, but every record kind.
std::string SmallTree(std::string_view charset = "UTF-8") {
    // Records get indices in file order: John 0, Mary 1, Anna 2, and family @F1@ 0, which the
    // checks below rely on.
    return Header(charset) +
           "0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1850\n1 FAMS @F1@\n"
           "0 @I2@ INDI\n1 NAME Mary /Brown/\n1 FAMS @F1@\n"
           "0 @I3@ INDI\n1 NAME Anna /Smith/\n1 FAMC @F1@\n"
           "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 NOTE Married\n2 CONT twice\n"
           "0 TRLR\n";
}

// Each ASCII byte becomes the low byte of one 16-bit unit after the FF FE mark; non-ASCII input
// would not give valid UTF-16.
std::string Utf16Le(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

std::string Utf32Le(std::string_view ascii) {
    // Built with an explicit length because the mark contains NUL bytes, where a C-string
    // constructor would stop.
    std::string bytes("\xFF\xFE\0\0", 4);
    for (char c : ascii) {
        bytes.push_back(c);
        bytes.append(3, '\0');
    }
    return bytes;
}

std::string RandomBytes(std::size_t size, std::uint32_t seed) {
    // A fixed seed per case makes the same bytes every run, so a failure can be reproduced.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

std::string Repeat(std::string_view text, int times) {
    std::string result;
    // Reserving once avoids repeated regrowth when the text is repeated 100,000 times.
    result.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// One INDI record with NOTE lines nested `depth` levels deep, each one level below the last.
std::string NestedNotes(int depth) {
    std::string records = "0 @I1@ INDI\n1 NAME Deep /Down/\n";
    // Each NOTE sits one level below the previous one, so depth 10,000 gives a chain 10,000 levels
    // deep.
    for (int level = 1; level <= depth; ++level) {
        records += std::to_string(level) + " NOTE p" + std::to_string(level) + "\n";
    }
    return Header() + records + "0 TRLR\n";
}

// `depth` levels of unknown tags below a BIRT line, then a DEAT line of the same person.
std::string NestedSubRecords(int depth) {
    std::string records = "0 @I1@ INDI\n1 NAME Deep /Down/\n1 BIRT\n";
    // Starts at 2 because BIRT is at level 1. The DEAT at level 1 afterwards must still be read
    // once the nesting ends, which the events().Size() == 2 check confirms.
    for (int level = 2; level <= depth; ++level) {
        records += std::to_string(level) + " _SUB x\n";
    }
    return Header() + records + "1 DEAT\n2 DATE 1900\n0 TRLR\n";
}

// Where MakeInput leaves the path: a written file, a directory in its place, or nothing at all.
enum class Source { kFile, kFolder, kMissing };

struct MalformedCase {
    const char* name;
    std::function<std::string()> bytes;
    // The message the import fails with, "<path>" standing for the file's path; empty when the
    // file imports.
    std::string_view error;
    // Called only after a successful import; left null, the case checks only that import and
    // export succeed.
    std::function<void(const FamilyTree&)> check = nullptr;
    Source source = Source::kFile;
};

// Counts only records read from INDI and FAM lines. Placeholder slots made by pointers to missing
// records show in individualSlotCount instead.
void ExpectPeople(const FamilyTree& tree, std::uint64_t individuals, std::uint64_t families) {
    EXPECT_EQ(tree.GetIndividualCount(), individuals);
    EXPECT_EQ(tree.GetFamilyCount(), families);
}

const Individual& Person(const FamilyTree& tree, std::int64_t record) {
    // Throwing instead of dereferencing null makes a missing slot fail just this case, with the
    // slot number in the message.
    const Individual* person = tree.GetIndividual(record);
    if (person == nullptr) {
        throw std::out_of_range("no individual in slot " + std::to_string(record));
    }
    return *person;
}

const std::vector<MalformedCase>& Cases() {
    // Static so that ValuesIn and the name generator see one vector. Bytes are produced by
    // lambdas, so each megabyte input is built only when its own case runs.
    static const std::vector<MalformedCase> cases = {
        {"EmptyFile", [] { return std::string(); }, kUnknownFormat},
        {"OneByte", [] { return std::string("0"); }, kUnknownFormat},
        {"TruncatedInHeadTag", [] { return SmallTree().substr(0, 4); }, kInvalidHeader},
        {"TruncatedAfterHeadWithoutLineEnd", [] { return std::string("0 HEAD"); }, "",
         [](const FamilyTree& tree) { ExpectPeople(tree, 0, 0); }},
        {"TruncatedInsideRecordLine",
         [] {
             const std::string full = SmallTree();
             // Keeps "0 @I2@" with no tag after it, so Mary's record is dropped and only John
             // imports.
             return full.substr(0, full.find("0 @I2@") + 6);
         },
         "",
         [](const FamilyTree& tree) {
             ExpectPeople(tree, 1, 0);
             EXPECT_EQ(Person(tree, 0).FullName(), "John SMITH");
         }},
        {"TruncatedInsideValue",
         [] {
             const std::string full = SmallTree();
             // Keeps "Bro" from the unterminated last line; it is still read and upper-cased to
             // BRO, and the family is never reached.
             return full.substr(0, full.find("Brown") + 3);
         },
         "",
         [](const FamilyTree& tree) {
             ExpectPeople(tree, 2, 0);
             EXPECT_EQ(Person(tree, 1).FullName(), "Mary BRO");
         }},
        {"TruncatedBeforeTrailer",
         [] {
             const std::string full = SmallTree();
             // Everything but the trailer: all three people and the family import, so TRLR is
             // optional.
             return full.substr(0, full.find("0 TRLR"));
         },
         "", [](const FamilyTree& tree) { ExpectPeople(tree, 3, 1); }},
        {"RandomBytes", [] { return "x" + RandomBytes(1 << 20, 1); }, kUnknownFormat},
        {"RandomBytesAfterUtf8Header", [] { return Header() + RandomBytes(1 << 20, 2); }, ""},
        {"RandomBytesAfterAnselHeader", [] { return Header("ANSEL") + RandomBytes(1 << 20, 3); },
         ""},
        {"RandomBytesAfterAnsiHeader", [] { return Header("ANSI") + RandomBytes(1 << 20, 4); }, ""},
        {"RandomBytesAfterUtf16Header",
         [] { return Utf16Le(Header("UNICODE")) + RandomBytes((1 << 20) + 1, 5); }, ""},
        {"RandomBytesAfterUtf32Header",
         [] { return Utf32Le(Header("UNICODE")) + RandomBytes((1 << 20) + 3, 6); }, ""},
        {"MegabyteNoteLine",
         [] {
             // A single line over a megabyte must arrive in the note whole, not cut at some buffer
             // size.
             return Header() + "0 @I1@ INDI\n1 NOTE " + std::string(1 << 20, 'x') + "\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             EXPECT_EQ(Person(tree, 0).note().GetNote().Text(), std::string(1 << 20, 'x'));
         }},
        {"MegabyteNameWithoutLineEnd",
         [] { return Header() + "0 @I1@ INDI\n1 NAME " + std::string(1 << 20, 'n') + " /Long/"; },
         "",
         [](const FamilyTree& tree) {
             // The megabyte of given names is kept whole, and the surname is still read on a last
             // line with no line end.
             EXPECT_EQ(Person(tree, 0).givenNames(), std::string(1 << 20, 'n'));
             EXPECT_EQ(Person(tree, 0).surname(), "LONG");
         }},
        {"MegabyteIdentifier",
         [] {
             // The same megabyte identifier opens the record and is the CHIL pointer, so the two
             // must match to link the child.
             const std::string id = "@" + std::string(1 << 20, 'I') + "@";
             return Header() + "0 " + id + " INDI\n1 NAME A /B/\n1 FAMC @F1@\n0 @F1@ FAM\n1 CHIL " +
                    id + "\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             ExpectPeople(tree, 1, 1);
             // The stored identifier keeps the leading '@' and drops the closing one, giving 2^20
             // + 1 bytes.
             EXPECT_EQ(Person(tree, 0).gedcomId().size(), (1u << 20) + 1);
             ASSERT_EQ(tree.GetChildren(0).size(), 1u);
             EXPECT_EQ(tree.GetChildren(0)[0].child, 0);
         }},
        {"MegabyteOfAtSigns",
         [] { return Header() + "0 " + std::string(1 << 20, '@') + "\n0 TRLR\n"; }, "",
         [](const FamilyTree& tree) { ExpectPeople(tree, 0, 0); }},
        {"MegabyteLevelNumber",
         [] { return Header() + "0 @I1@ INDI\n" + std::string(1 << 20, '9') + " NAME A /B/\n"; },
         "", [](const FamilyTree& tree) { EXPECT_EQ(Person(tree, 0).FullName(), "A B"); }},
        {"HundredThousandContinuationLines",
         [] {
             // 100,000 CONC/CONT pairs folded into one note record, which the person's NOTE then
             // points to.
             return Header() + "0 @N1@ NOTE start\n" + Repeat("1 CONC x\n1 CONT y\n", 100000) +
                    "0 @I1@ INDI\n1 NOTE @N1@\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             // "start" is 5 characters, and each pair adds 3: "x" from CONC plus "\n" and "y" from
             // CONT. That makes 5 + 300,000.
             EXPECT_EQ(Person(tree, 0).note().GetNote().Text().size(), 5u + 100000 * 3);
         }},
        {"TenThousandNestedNotes", [] { return NestedNotes(10000); }, "",
         [](const FamilyTree& tree) {
             const std::string& text = Person(tree, 0).note().GetNote().Text();
             // The nested notes are joined with a blank line between them, from p1 through p10000.
             EXPECT_EQ(text.substr(0, 8), "p1\n\np2\n\n");
             EXPECT_EQ(text.substr(text.size() - 8), "\n\np10000");
         }},
        {"TenThousandNestedSubRecords", [] { return NestedSubRecords(10000); }, "",
         [](const FamilyTree& tree) { EXPECT_EQ(Person(tree, 0).events().Size(), 2u); }},
        {"TenThousandNestedHeaderLines",
         [] {
             // 10,000 nested unknown header lines come before CHAR, which must still be found at
             // level 1.
             std::string text = "0 HEAD\n";
             for (int level = 1; level <= 10000; ++level) {
                 text += std::to_string(level) + " _DEEP x\n";
             }
             return text + "1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n";
         },
         "", [](const FamilyTree& tree) { ExpectPeople(tree, 1, 0); }},
        {"LevelsThatJump",
         [] {
             // Levels jump ahead (9 FAMC, 10 PEDI, 3 NAME, 5 DATE, 7 HUSB), yet the checks below
             // expect each line read as if it were one level below its parent.
             return Header() +
                    "0 @I1@ INDI\n9 FAMC @F1@\n10 PEDI adopted\n3 NAME Jump /Up/\n1 BIRT\n"
                    "5 DATE 1901\n2 PLAC Here\n0 @F1@ FAM\n7 HUSB @I1@\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             EXPECT_EQ(Person(tree, 0).FullName(), "Jump UP");
             ASSERT_EQ(Person(tree, 0).parentFamilies().size(), 1u);
             EXPECT_EQ(Person(tree, 0).parentFamilies()[0].pedigree, 1);
             EXPECT_EQ(Person(tree, 0).EstimateBirthYear().year, 1901);
             EXPECT_EQ(tree.GetFamily(0)->husband(), 0);
         }},
        {"LevelTooLargeForAnInt",
         [] {
             // Levels beyond the range of an int still import: the FAMC link, the NOTE text and
             // the BIRT event are all kept.
             return Header() +
                    "0 @I1@ INDI\n99999999999 FAMC @F1@\n99999999999 NOTE n\n"
                    "99999999999 BIRT\n99999999999 DATE 1850\n1 NAME Big /Level/\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             EXPECT_EQ(Person(tree, 0).FullName(), "Big LEVEL");
             EXPECT_EQ(Person(tree, 0).parentFamilies().size(), 1u);
             EXPECT_EQ(Person(tree, 0).events().Size(), 1u);
             EXPECT_EQ(Person(tree, 0).note().GetNote().Text(), "n");
         }},
        {"IdentifiersWithoutClosingAt",
         [] {
             // Without a closing '@', "0 @I1 INDI" has no tag after its identifier. The
             // unterminated pointers in @F1@ still leave three individual slots, with only Kept
             // One counted as an individual.
             return Header() +
                    "0 @I1 INDI\n1 NAME Lost /One/\n0 @I2@ INDI\n1 NAME Kept /One/\n"
                    "0 @F1@ FAM\n1 HUSB @I2\n1 WIFE @\n0 @ FAM\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             // "0 @I1 INDI" has no tag after its identifier, so the record is passed over.
             ExpectPeople(tree, 1, 1);
             EXPECT_EQ(Person(tree, 0).FullName(), "Kept ONE");
             EXPECT_EQ(tree.individualSlotCount(), 3u);
         }},
        {"PointersToMissingRecords",
         [] {
             // Pointers to missing records: FAMC @F9@ takes family slot 0, so @F1@ is family 1.
             // @I8@ and @I9@ become unnamed placeholder slots, and the missing notes leave
             // everything note-free.
             return Header() +
                    "0 @I1@ INDI\n1 NAME Only /One/\n1 FAMC @F9@\n1 NOTE @N9@\n"
                    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I8@\n1 CHIL @I9@\n1 NOTE @N8@\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             ExpectPeople(tree, 1, 1);
             EXPECT_EQ(tree.individualSlotCount(), 3u);
             EXPECT_EQ(Person(tree, 1).FullName(), "(Name Unknown)");
             EXPECT_TRUE(Person(tree, 0).note().IsEmpty());
             EXPECT_FALSE(Person(tree, 0).HasNotes());
             EXPECT_FALSE(tree.GetFamily(1)->HasNotes());
         }},
        {"PersonIsHisOwnChild",
         [] {
             // A person who is both husband and child of one family must import and export without
             // looping.
             return Header() +
                    "0 @I1@ INDI\n1 NAME Self /Made/\n1 FAMC @F1@\n1 FAMS @F1@\n"
                    "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I1@\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             ASSERT_EQ(tree.GetChildren(0).size(), 1u);
             EXPECT_EQ(tree.GetChildren(0)[0].child, 0);
             EXPECT_EQ(tree.GetFamily(0)->husband(), 0);
         }},
        {"TwoPersonAncestryLoop",
         [] {
             // A two-person ancestry loop; import and the 8-generation charts must still finish.
             return Header() +
                    "0 @I1@ INDI\n1 NAME Adam /Loop/\n1 FAMC @F1@\n"
                    "0 @I2@ INDI\n1 NAME Eve /Loop/\n1 FAMC @F2@\n"
                    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I2@\n1 CHIL @I1@\n"
                    "0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 CHIL @I2@\n0 TRLR\n";
         },
         "", [](const FamilyTree& tree) { ExpectPeople(tree, 2, 2); }},
        {"Utf16WithAnOddByte", [] { return Utf16Le(SmallTree("UNICODE")) + "A"; }, "",
         [](const FamilyTree& tree) {
             // The odd trailing byte is dropped and all three records import.
             ExpectPeople(tree, 3, 1);
             EXPECT_EQ(Person(tree, 2).FullName(), "Anna SMITH");
         }},
        {"Utf16WithALoneSurrogate",
         [] {
             // The lone high surrogate comes right after "Jo"; substr(2) drops the second mark so
             // the UTF-16 stream continues unbroken.
             std::string bytes = Utf16Le(Header("UNICODE") + "0 @I1@ INDI\n1 NAME Jo");
             bytes += std::string("\x00\xD8", 2);  // a high surrogate, no low one after it
             return bytes + Utf16Le("hn /Smith/\n").substr(2);
         },
         "",
         [](const FamilyTree& tree) {
             // The surrogate is replaced by U+FFFD, which is EF BF BD in UTF-8.
             EXPECT_EQ(Person(tree, 0).givenNames(), "Jo\xEF\xBF\xBDhn");
         }},
        {"InvalidUtf8UnderCharUtf8",
         [] {
             return Header() +
                    "0 @I1@ INDI\n1 NAME J\xC3\x28hn /Sm\xFFith/\n"
                    "0 @I2@ INDI\n1 NAME \xED\xA0\x80 /\xC0\xAF\xE2\x82/\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             // Values pass unchanged; surnames are upper-cased, which makes them well formed.
             EXPECT_EQ(Person(tree, 0).givenNames(), "J\xC3\x28hn");
             // Upper-casing turns the stray byte in the surname into U+FFFD.
             EXPECT_EQ(Person(tree, 0).surname(), "SM\xEF\xBF\xBDITH");
             EXPECT_EQ(Person(tree, 1).givenNames(), "\xED\xA0\x80");
         }},
        {"NulByteInsideAValue",
         [] {
             return Header() + "0 @I1@ INDI\n1 NAME Jo" + std::string(1, '\0') +
                    "hn /Smith/\n0 TRLR\n";
         },
         "",
         [](const FamilyTree& tree) {
             // A NUL inside a value is kept; values are handled by length, not as C strings.
             EXPECT_EQ(Person(tree, 0).givenNames(), std::string("Jo\0hn", 5));
         }},
        {"NulByteLineBetweenRecords",
         [] {
             // A line holding only a NUL between an INDI and its NAME does not stop the NAME from
             // being read.
             return Header("ANSI") + "0 @I1@ INDI\n" + std::string(1, '\0') +
                    "\n1 NAME Ann /Lee/\n0 TRLR\n";
         },
         "", [](const FamilyTree& tree) { EXPECT_EQ(Person(tree, 0).FullName(), "Ann LEE"); }},
        {"NulByteAfterTheLevelOfTheHeader", [] { return std::string("0\0 HEAD\n", 8); },
         kInvalidHeader},
        {"FolderGivenAsFile", [] { return std::string(); },
         "Failed to open file for reading: <path>: iostream stream error (Is a directory)", nullptr,
         Source::kFolder},
        {"MissingFile", [] { return std::string(); },
         "Failed to open file for reading: <path>: iostream stream error (No such file or "
         "directory)",
         nullptr, Source::kMissing},
    };
    return cases;
}

// Makes gtest print a case by its name rather than dumping its std::function members.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedInput : public ::testing::TestWithParam<MalformedCase> {
  protected:
    void SetUp() override {
        // The case name and the process id keep folders apart across cases and concurrent runs.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavorin-malformed-" + std::string(GetParam().name) + "-" +
                   std::to_string(::getpid()));
        // Clears anything left by an earlier run that stopped before TearDown.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string MakeInput(const MalformedCase& c) const {
        const std::string path = (folder_ / "input.ged").string();
        switch (c.source) {
            case Source::kFile: {
                const std::string bytes = c.bytes();
                // Binary mode writes the bytes untranslated. The temporary stream is closed at the
                // end of the statement, before Import opens the file.
                std::ofstream(path, std::ios::binary)
                    .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                break;
            }
            case Source::kFolder:
                // A directory at the input path gives the "Is a directory" failure.
                std::filesystem::create_directory(path);
                break;
            case Source::kMissing:
                break;
        }
        return path;
    }

    std::filesystem::path folder_;
    HeadlessWindowManager windowManager_;
};

TEST_P(MalformedInput, ImportsOrFailsWithItsMessage) {
    const MalformedCase& c = GetParam();
    const std::string path = MakeInput(c);
    FamilyTree tree{WriteSite};
    std::string error;
    // Collects whatever error text Import reports into `error`.
    TemplateStringSetter<> errorSink(error);
    const bool imported = tree.Import(path, windowManager_, 0, errorSink);

    if (!c.error.empty()) {
        std::string expected(c.error);
        if (const std::size_t at = expected.find("<path>"); at != std::string::npos) {
            // Six is the length of "<path>".
            expected.replace(at, 6, path);
        }
        EXPECT_FALSE(imported);
        EXPECT_EQ(error, expected);
        return;
    }
    // Stops the case before export if the import failed, printing the error.
    ASSERT_TRUE(imported) << error;
    EXPECT_EQ(error, "");
    if (c.check) {
        c.check(tree);
    }

    // What imported can be written as a site, charts and notes included.
    ExportOptions options;
    // Both charts at depth 8 and the notes are turned on, so the looping and deeply nested cases
    // reach every part of the export.
    options.IncludeAncestorChart = true;
    options.SeparateAncestorChart = true;
    options.NumAncestorGenerations = 8;
    options.IncludeDescendentChart = true;
    options.NumDescendentGenerations = 8;
    options.IncludeNotes = true;
    options.Folder = (folder_ / "site").string();
    tree.Export(options, windowManager_);
    // The surname index is taken as the sign that a site was written.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "site" / "surnames.htm"));
}

// Uses each case name as the test name, so case names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedInput, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every prefix of a small file: too short to hold a signature, then too short for HEAD, then
// a CHAR value cut short, then an import that keeps every record read so far.
TEST(MalformedInputTruncation, EveryPrefixImportsOrFailsWithItsMessage) {
    const std::string full = SmallTree();
    // In SmallTree, "0 HEAD\n" is 7 bytes, so charLine is 7 and charValueEnd is 19, at the end of
    // "1 CHAR UTF-8".
    const std::size_t charLine = full.find("1 CHAR");
    const std::size_t charValueEnd = full.find('\n', charLine);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tavorin-prefix-" + std::to_string(::getpid())))
            .string();
    HeadlessWindowManager windowManager;
    std::uint64_t lastCount = 0;
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE("first " + std::to_string(cut) + " bytes");
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(full.data(), static_cast<std::streamsize>(cut));
        FamilyTree tree;
        std::string error;
        TemplateStringSetter<> errorSink(error);
        const bool imported = tree.Import(path, windowManager, 0, errorSink);
        // Fewer than four bytes cannot hold a signature.
        if (cut < 4) {
            EXPECT_FALSE(imported);
            EXPECT_EQ(error, kUnknownFormat);
        } else if (cut < 6) {
            EXPECT_FALSE(imported);
            EXPECT_EQ(error, kInvalidHeader);
        } else if (cut >= charLine + 6 && cut < charValueEnd) {
            EXPECT_FALSE(imported);
            EXPECT_EQ(error, "Unrecognised character encoding in Gedcom file");
        } else {
            ASSERT_TRUE(imported) << error;
            // Keeping more bytes must never lose an individual already imported.
            EXPECT_GE(tree.GetIndividualCount(), lastCount);
            lastCount = tree.GetIndividualCount();
        }
    }
    EXPECT_EQ(lastCount, 3u);
    std::filesystem::remove(path);
}

// A UTF-16 file cut after every byte of its records: an odd last byte is ignored, so the cut after
// it imports what the cut before it did.
TEST(MalformedInputTruncation, Utf16CutAfterEveryByteIgnoresAnOddLastByte) {
    const std::string full = Utf16Le(SmallTree("UNICODE"));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tavorin-utf16-" + std::to_string(::getpid())))
            .string();
    HeadlessWindowManager windowManager;
    std::uint64_t countBefore = 0;
    // The header "0 HEAD\n1 CHAR UNICODE\n" has 22 characters, so the first record starts at 2 +
    // 44 = 46. Every cut from there keeps a whole header.
    const std::size_t firstRecord = 2 + 2 * Header("UNICODE").size();
    for (std::size_t cut = firstRecord; cut <= full.size(); ++cut) {
        SCOPED_TRACE("first " + std::to_string(cut) + " bytes");
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(full.data(), static_cast<std::streamsize>(cut));
        FamilyTree tree;
        std::string error;
        TemplateStringSetter<> errorSink(error);
        ASSERT_TRUE(tree.Import(path, windowManager, 0, errorSink)) << error;
        // An odd cut adds one dangling byte to the even cut before it, so the count must match
        // that cut.
        if (cut % 2 == 1) {
            EXPECT_EQ(tree.GetIndividualCount(), countBefore);
        }
        countBefore = tree.GetIndividualCount();
    }
    EXPECT_EQ(countBefore, 3u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tavorin
