// One small tree stored in every form a GEDCOM file may take: UTF-8, UTF-16 and UTF-32 in both
// byte orders, each with and without a byte-order mark, and ANSEL, each with the four line ends.
// Every form must import to the same tree.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "events/gen_event.h"
#include "gedcom/family_tree.h"
#include "services/headless_window_manager.h"
#include "services/text_services.h"
#include "tree_fixture.h"
#include "unicode_bytes.h"

namespace tavorin {
namespace {

using testing::EncodeUtf8;
using testing::EncodeWide;
using testing::Imported;

// The tree without its header, one line an element. The names hold letters with one and with
// two marks, a letter and mark with no precomposed form (B with acute) and the special letters
// of ANSEL; the note runs over a CONC and a CONT line, so that a line end left in a value shows.
const std::u32string_view kRecords[] = {
    U"0 @I1@ INDI",
    U"1 NAME Ondřej /Havránek/",
    U"1 BIRT",
    U"2 DATE 12 MAR 1820",
    U"2 PLAC Tábor, Čechy",
    U"1 NOTE Born in the old town,",
    U"2 CONC  by the square.",
    U"2 CONT Moved to Łódź.",
    U"1 FAMS @F1@",
    U"0 @I2@ INDI",
    U"1 NAME Þóra /Ørsted/",
    U"1 FAMS @F1@",
    U"0 @I3@ INDI",
    U"1 NAME Åsa /Müller-Straße/",
    U"1 BIRT",
    U"2 DATE 1852",
    U"2 PLAC Bấc Ninh",
    U"1 FAMC @F1@",
    U"2 PEDI adopted",
    U"0 @I4@ INDI",
    U"1 NAME B\u0301ela /Đurić/",
    U"1 CHR",
    U"2 DATE 1849",
    U"1 FAMC @F1@",
    U"0 @F1@ FAM",
    U"1 HUSB @I1@",
    U"1 WIFE @I2@",
    U"1 CHIL @I3@",
    U"1 CHIL @I4@",
    U"0 TRLR",
};

// The ANSEL bytes of every character above beyond ASCII: marks stand before their letter.
const struct {
    std::u32string_view text;
    std::string_view ansel;
} kAnsel[] = {
    {U"B\u0301",
     "\xE2"
     "B"},
    {U"ř", "\xE9r"},
    {U"á",
     "\xE2"
     "a"},
    {U"Č",
     "\xE9"
     "C"},
    {U"Ł", "\xA1"},
    {U"ó", "\xE2o"},
    {U"ź", "\xE2z"},
    {U"Þ", "\xA4"},
    {U"Ø", "\xA2"},
    {U"Å",
     "\xEA"
     "A"},
    {U"ü", "\xE8u"},
    {U"ß", "\xCF"},
    {U"ấ",
     "\xE3\xE2"
     "a"},
    {U"Đ", "\xA3"},
    {U"ć",
     "\xE2"
     "c"},
};

std::string EncodeAnsel(std::u32string_view text) {
    std::string bytes;
    while (!text.empty()) {
        bool found = false;
        for (const auto& entry : kAnsel) {
            if (text.starts_with(entry.text)) {
                bytes += entry.ansel;
                text.remove_prefix(entry.text.size());
                found = true;
                break;
            }
        }
        if (!found) {
            EXPECT_LT(text.front(), U'\x80')
                << "no ANSEL bytes for U+" << std::hex << static_cast<unsigned>(text.front());
            bytes.push_back(static_cast<char>(text.front()));
            text.remove_prefix(1);
        }
    }
    return bytes;
}

struct Storage {
    const char* name;
    int unitSize;  // 1 for eight-bit text
    bool bigEndian;
    bool mark;   // starts with a byte-order mark
    bool ansel;  // ANSEL rather than UTF-8
};

// The whole file in `storage` with `lineEnd` after every line.
std::string FileBytes(const Storage& storage, std::u32string_view lineEnd) {
    std::u32string text = U"0 HEAD\n1 CHAR ";
    text += storage.ansel ? U"ANSEL" : storage.unitSize == 1 ? U"UTF-8" : U"UNICODE";
    text += U"\n";
    for (std::u32string_view line : kRecords) {
        text += line;
        text += U"\n";
    }
    std::u32string ended;
    for (char32_t c : text) {
        if (c == U'\n') {
            ended += lineEnd;
        } else {
            ended += c;
        }
    }
    if (storage.ansel) {
        return EncodeAnsel(ended);
    }
    if (storage.mark) {
        ended.insert(ended.begin(), U'\uFEFF');
    }
    if (storage.unitSize == 1) {
        return EncodeUtf8(ended);
    }
    return EncodeWide(ended, storage.unitSize, storage.bigEndian);
}

// The summary of the tree with each person's events and note, the partners' family years and
// the children's pedigree labels.
std::string Description(const FamilyTree& tree) {
    std::string text = testing::TreeSummary(tree);
    for (std::int64_t record : tree.sortedIndividuals()) {
        const Individual& person = *tree.GetIndividual(record);
        for (const GenEvent& event : person.events()) {
            text += std::to_string(record) + " " + std::string(event.GetLabel()) + " | " +
                    std::string(event.GetDate()) + " | " + std::string(event.GetPlace()) + "\n";
        }
        if (!person.note().IsEmpty()) {
            text += std::to_string(record) + " note " + person.note().GetNote().Text() + "\n";
        }
        for (const SpouseFamilyLink& link : person.spouseFamilies()) {
            text += std::to_string(record) + " family year " + std::to_string(link.year) + "\n";
        }
    }
    for (const ChildLink& child : tree.GetChildren(0)) {
        text += "child " + std::to_string(child.child) + std::string(child.pedigreeLabel()) + "\n";
    }
    return text;
}

TEST(StoredForms, EveryStorageAndLineEndGivesTheSameTree) {
    const Storage storages[] = {
        {"UTF-8", 1, false, false, false},     {"UTF-8 with mark", 1, false, true, false},
        {"UTF-16 LE", 2, false, false, false}, {"UTF-16 LE with mark", 2, false, true, false},
        {"UTF-16 BE", 2, true, false, false},  {"UTF-16 BE with mark", 2, true, true, false},
        {"UTF-32 LE", 4, false, false, false}, {"UTF-32 LE with mark", 4, false, true, false},
        {"UTF-32 BE", 4, true, false, false},  {"UTF-32 BE with mark", 4, true, true, false},
        {"ANSEL", 1, false, false, true},
    };
    const struct {
        const char* name;
        std::u32string_view bytes;
    } lineEnds[] = {{"CR", U"\r"}, {"LF", U"\n"}, {"CR LF", U"\r\n"}, {"LF CR", U"\n\r"}};

    const std::string expected =
        "0 Ondřej HAVRÁNEK events 1 partner in 0\n"
        "2 Åsa MÜLLER-STRAßE events 1 child of 0/1\n"
        "1 Þóra ØRSTED events 0 partner in 0\n"
        "3 B\u0301ela ĐURIĆ events 1 child of 0/0\n"
        "0 Birth | 12 MAR 1820 | Tábor, Čechy\n"
        "0 note Born in the old town, by the square.\nMoved to Łódź.\n"
        "0 family year 1848\n"
        "2 Birth | 1852 | Bấc Ninh\n"
        "1 family year 1848\n"
        "3 Christening | 1849 | \n"
        "child 3\n"
        "child 2 [Adopted]\n";
    for (const Storage& storage : storages) {
        for (const auto& lineEnd : lineEnds) {
            SCOPED_TRACE(std::string(storage.name) + ", " + lineEnd.name);
            TextServices text("C.UTF-8");
            HeadlessWindowManager wm(text);
            FamilyTree tree;
            ASSERT_TRUE(
                Imported(tree, testing::WriteTempFile(FileBytes(storage, lineEnd.bytes)), wm));
            EXPECT_EQ(tree.GetIndividualCount(), 4u);
            EXPECT_EQ(tree.GetFamilyCount(), 1u);
            EXPECT_EQ(Description(tree), expected);
        }
    }
}

}  // namespace
}  // namespace tavorin
