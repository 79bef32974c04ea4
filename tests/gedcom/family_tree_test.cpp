/*
 * Tests FamilyTree::Import end to end, using temporary GEDCOM files and the fake window manager.
 * It checks progress counters and their order, slots versus counted individuals and families, the
 * same identifier read twice, notes shared through NoteTable, failure messages, and the sorted
 * name index. A later file imported into the same tree gets fresh slots, and the sortedStart
 * argument gives the figure the sorted counter starts from. Sorting is checked with pairwise
 * CompareStrings and with collation keys, and both paths must give the same stable order.
 */
#include "gedcom/family_tree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "events/event_kinds.h"
#include "events/note_table.h"
#include "fake_window_manager.h"
#include "services/string_setter.h"
#include "tree_fixture.h"

namespace tavorin {
namespace {

using testing::FakeWindowManager;
using testing::KeyedFakeWindowManager;
using testing::WriteGedcom;
using testing::WriteTempFile;

using Counts = std::vector<std::uint64_t>;

// Imports `path` and expects success.
void ImportOk(FamilyTree& tree, const std::string& path, IWindowManager& windowManager,
              std::uint64_t sortedStart = 0) {
    std::string error;
    TemplateStringSetter<> sink(error);
    // ASSERT inside a void helper only returns from the helper, and the error text is printed when
    // Import fails.
    ASSERT_TRUE(tree.Import(path, windowManager, sortedStart, sink)) << error;
    EXPECT_EQ(error, "");
}

// Builds `count` INDI records with identifiers I1 upward, each with a name carrying its number.
std::string IndiRecords(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person /Number" + std::to_string(i) +
                "/\n";
    }
    return text;
}

TEST(FamilyTree, ReportsIndividualCountEvery500AndAtTheEnd) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom(IndiRecords(1000)), wm);
    // The count is reported at 500 and 1000 while reading, and 1000 once more as the final total.
    // Families are reported only once, as the final 0.
    EXPECT_EQ(wm.CountsOf('I'), (Counts{500, 1000, 1000}));
    EXPECT_EQ(wm.CountsOf('F'), (Counts{0}));
    // Sorting reports every 500 below the total, then the total.
    EXPECT_EQ(wm.CountsOf('S'), (Counts{500, 1000}));
    EXPECT_EQ(tree.GetIndividualCount(), 1000u);
    // Here every slot came from an INDI record, so the slot count equals the counted individuals.
    EXPECT_EQ(tree.individualSlotCount(), 1000u);
}

TEST(FamilyTree, ReportsFamilyCountEvery200AndAtTheEnd) {
    std::string records;
    for (int i = 1; i <= 450; ++i) {
        records += "0 @F" + std::to_string(i) + "@ FAM\n";
    }
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom(records), wm);
    // Families are reported at 200 and 400, and then 450 as the final total.
    EXPECT_EQ(wm.CountsOf('F'), (Counts{200, 400, 450}));
    EXPECT_EQ(tree.GetFamilyCount(), 450u);
    EXPECT_EQ(tree.familySlotCount(), 450u);
}

TEST(FamilyTree, CountersCallOrderForOneFile) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom("0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n"), wm);
    // One file reports individuals, then families, then the sorted figure.
    EXPECT_EQ(wm.counters, (std::vector<FakeWindowManager::Counter>{{'I', 1}, {'F', 1}, {'S', 1}}));
}

TEST(FamilyTree, FamilyBeforeIndividualFillsTheSlotWithoutCountingIt) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree,
             WriteGedcom("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                         "0 @I1@ INDI\n1 NAME John /Smith/\n"),
             wm);
    // The FAM record made two slots for I1 and I2. The later INDI for I1 fills slot 0 but is not
    // counted.
    EXPECT_EQ(tree.GetIndividualCount(), 0u);
    EXPECT_EQ(tree.individualSlotCount(), 2u);
    ASSERT_NE(tree.GetIndividual(0), nullptr);
    EXPECT_EQ(tree.GetIndividual(0)->FullName(), "John SMITH");
    // The identifier is kept without its closing "@", and the surname is upper-cased in the full
    // name.
    EXPECT_EQ(tree.GetIndividual(0)->gedcomId(), "@I1");
    // The wife never had a record: a placeholder with empty names, sorted like anyone else.
    ASSERT_NE(tree.GetIndividual(1), nullptr);
    EXPECT_EQ(tree.GetIndividual(1)->FullName(), "(Name Unknown)");
    EXPECT_EQ(tree.GetIndividual(1)->sourceFile(), "");
    EXPECT_EQ(tree.sortedIndividuals().size(), 2u);
    // The final sorted figure is the individual count, 0 here, even though two slots were sorted.
    EXPECT_EQ(wm.CountsOf('S'), (Counts{0}));
}

TEST(FamilyTree, SameIndividualIdentifierTwiceIsOneIndividual) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree,
             WriteGedcom("0 @I1@ INDI\n1 NAME John /Smith/\n"
                         "0 @I1@ INDI\n1 NAME Jack /Smith/\n"),
             wm);
    EXPECT_EQ(tree.GetIndividualCount(), 1u);
    EXPECT_EQ(tree.individualSlotCount(), 1u);
    const Individual* person = tree.GetIndividual(0);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->givenNames(), "John");
    // The second record was read into the same person: its NAME became a further name.
    EXPECT_EQ(person->events().Size(), 1u);
}

TEST(FamilyTree, SameFamilyIdentifierTwiceIsOneFamilyCountedTwice) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom("0 @F1@ FAM\n1 HUSB @I1@\n0 @F1@ FAM\n1 WIFE @I2@\n"), wm);
    // Each FAM record is counted, but both share one slot: the husband came from the first record
    // and the wife from the second.
    EXPECT_EQ(tree.GetFamilyCount(), 2u);
    EXPECT_EQ(tree.familySlotCount(), 1u);
    const Family* family = tree.GetFamily(0);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->husband(), 0);
    EXPECT_EQ(family->wife(), 1);
}

// Each event as its label and date; a further name as its text.
std::vector<std::string> EventTexts(const EventList& events) {
    std::vector<std::string> texts;
    for (const GenEvent& event : events) {
        if (event.GetKind() == EventKind::Name) {
            texts.emplace_back(static_cast<const NameEvent&>(event).GetText());
        } else {
            texts.push_back(std::string(event.GetLabel()) + " " + std::string(event.GetDate()));
        }
    }
    return texts;
}

using Texts = std::vector<std::string>;

TEST(FamilyTree, RecordReadTwicePlacesItsLaterEventsAmongTheEarlierOnes) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree,
             WriteGedcom("0 @I1@ INDI\n1 NAME John /Smith/\n1 DEAT\n2 DATE 1950\n"
                         "1 NAME Jack /Smith/\n1 BIRT\n2 DATE 1900\n"
                         "0 @F1@ FAM\n1 MARR\n2 DATE 1925\n1 DIV\n"
                         "0 @I1@ INDI\n1 RESI\n2 DATE 1920\n1 NAME Johnny\n1 BURI\n"
                         "0 @F1@ FAM\n1 ENGA\n2 DATE 1924\n1 MARB\n"),
             wm);
    // Birth 1900 goes before Death 1950 though it was read after it, and the second reading's
    // Residence 1920 lands between them. The undated name and burial from the second reading
    // follow the earlier undated name and the death.
    EXPECT_EQ(EventTexts(tree.GetIndividual(0)->events()),
              (Texts{"Birth 1900", "Residence 1920", "Jack SMITH ", "Johnny  ", "Death 1950",
                     "Burial "}));
    // The same holds for families: the later Engagement 1924 and the undated Marriage Bann go
    // before the earlier Marriage 1925.
    EXPECT_EQ(EventTexts(tree.GetFamily(0)->events()),
              (Texts{"Engagement 1924", "Marriage Bann ", "Marriage 1925", "Divorce "}));
}

// Fails the upper-casing of the second surname it is given.
class SecondUpperFailsWindowManager : public FakeWindowManager {
  public:
    void ToUpper(IStringSetterGetter& text) override {
        // Throws on the second call, which the NAME Jack line triggers after John's surname used
        // the first.
        if (++calls_ == 2) {
            throw std::runtime_error("No upper case today");
        }
        FakeWindowManager::ToUpper(text);
    }

  private:
    int calls_ = 0;
};

TEST(FamilyTree, FailureInsideARecordKeepsTheEventsReadBeforeIt) {
    FamilyTree tree;
    SecondUpperFailsWindowManager wm;
    std::string error;
    TemplateStringSetter<> sink(error);
    EXPECT_FALSE(tree.Import(WriteGedcom("0 @I1@ INDI\n1 NAME John /Smith/\n1 DEAT\n"
                                         "2 DATE 1950\n1 BIRT\n2 DATE 1900\n"
                                         "1 NAME Jack /Smith/\n1 BURI\n"),
                             wm, 0, sink));
    // The standard exception's message reaches the sink verbatim.
    EXPECT_EQ(error, "No upper case today");
    ASSERT_NE(tree.GetIndividual(0), nullptr);
    // Birth and death, read before the failing NAME, stay in order, while the NAME and the later
    // BURI are absent.
    EXPECT_EQ(EventTexts(tree.GetIndividual(0)->events()), (Texts{"Birth 1900", "Death 1950"}));
}

TEST(FamilyTree, IndividualsWithoutIdentifierShareOneRecord) {
    FamilyTree tree;
    FakeWindowManager wm;
    // Both records without an identifier map to one individual, and the first NAME sets its name.
    ImportOk(tree, WriteGedcom("0 INDI\n1 NAME Ann /A/\n0 INDI\n1 NAME Bea /B/\n"), wm);
    EXPECT_EQ(tree.GetIndividualCount(), 1u);
    ASSERT_NE(tree.GetIndividual(0), nullptr);
    EXPECT_EQ(tree.GetIndividual(0)->gedcomId(), "");
    EXPECT_EQ(tree.GetIndividual(0)->FullName(), "Ann A");
}

TEST(FamilyTree, TwoFilesWithTheSameIdentifierGiveTwoIndividuals) {
    FamilyTree tree;
    FakeWindowManager wm;
    std::string first = WriteGedcom("0 @I1@ INDI\n1 NAME Ann /Berg/\n0 @I2@ INDI\n");
    std::string second = WriteGedcom("0 @I1@ INDI\n1 NAME Cora /Dahl/\n");
    ImportOk(tree, first, wm);
    // The start of 2 is the figure left by the first file. Its I1 gets a new slot, 2, rather than
    // reusing slot 0.
    ImportOk(tree, second, wm, 2);
    EXPECT_EQ(tree.GetIndividualCount(), 3u);
    EXPECT_EQ(tree.individualSlotCount(), 3u);
    EXPECT_EQ(tree.GetIndividual(0)->sourceFile(), first);
    EXPECT_EQ(tree.GetIndividual(2)->sourceFile(), second);
    EXPECT_EQ(tree.GetIndividual(0)->gedcomId(), "@I1");
    EXPECT_EQ(tree.GetIndividual(2)->gedcomId(), "@I1");
    EXPECT_EQ(tree.GetIndividual(2)->FullName(), "Cora DAHL");
    // Slot 1 has no name and sorts first, followed by Ann BERG and Cora DAHL.
    EXPECT_EQ(tree.sortedIndividuals(), (std::vector<std::int64_t>{1, 0, 2}));
}

TEST(FamilyTree, HeaderOnlyFileSetsTheUnchangedTotals) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom("0 @I1@ INDI\n0 @F1@ FAM\n"), wm);
    wm.counters.clear();
    ImportOk(tree, WriteGedcom(""), wm, 1);
    // A file with no records still reports the tree's unchanged totals, in the usual order.
    EXPECT_EQ(wm.counters, (std::vector<FakeWindowManager::Counter>{{'I', 1}, {'F', 1}, {'S', 1}}));
}

TEST(FamilyTree, SortedCounterContinuesFromItsStartAndEndsAtTheIndividualCount) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom(IndiRecords(300)), wm);
    wm.counters.clear();
    // The window showed 300; the second file's 900 slots take the figure past 500 and 1000.
    std::string second;
    for (int i = 1; i <= 900; ++i) {
        second += "0 @X" + std::to_string(i) + "@ INDI\n";
    }
    ImportOk(tree, WriteGedcom(second), wm, 300);
    // Counting from 300 over 900 new slots crosses 500 and 1000, which are reported, and ends at
    // the total of 1200.
    EXPECT_EQ(wm.CountsOf('S'), (Counts{500, 1000, 1200}));
    EXPECT_EQ(tree.sortedIndividuals().size(), 1200u);
}

TEST(FamilyTree, SortedCounterSkipsFiguresAtOrAboveTheIndividualCount) {
    // 600 slots, but only 100 individuals made by INDI records: the walk passes 500, which is
    // not below the count of 100, so only the final figure is reported.
    std::string records;
    for (int i = 1; i <= 100; ++i) {
        records += "0 @I" + std::to_string(i) + "@ INDI\n";
    }
    for (int i = 1; i <= 500; ++i) {
        records += "0 @F" + std::to_string(i) + "@ FAM\n1 CHIL @C" + std::to_string(i) + "@\n";
    }
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom(records), wm);
    EXPECT_EQ(tree.individualSlotCount(), 600u);
    // Only 100 INDI records were counted, so 500 is not below the total and just the final 100 is
    // reported.
    EXPECT_EQ(wm.CountsOf('S'), (Counts{100}));
    EXPECT_EQ(tree.sortedIndividuals().size(), 600u);
}

struct FailureCase {
    const char* name;
    std::string bytes;
    std::string message;
};

TEST(FamilyTree, FailingImportReportsItsMessageAndMakesNoCountCalls) {
    const FailureCase cases[] = {
        {"not HEAD", "0 @S1@ SUBM\n0 TRLR\n", "Invalid GedCom file header"},
        {"unknown CHAR", "0 HEAD\n1 CHAR UTF8\n0 TRLR\n",
         "Unrecognised character encoding in Gedcom file"},
        {"no signature", "HEAD\n",
         "Unknown file format - file does not start with a utf8/16/32 Byte order mark or a "
         "leading '0' character: iostream stream error"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyTree tree;
        FakeWindowManager wm;
        std::string error;
        TemplateStringSetter<> sink(error);
        EXPECT_FALSE(tree.Import(WriteTempFile(c.bytes), wm, 0, sink));
        EXPECT_EQ(error, c.message);
        // A failed import makes no counter calls at all.
        EXPECT_TRUE(wm.counters.empty());
    }
}

TEST(FamilyTree, MissingFileNamesThePath) {
    FamilyTree tree;
    FakeWindowManager wm;
    std::string error;
    TemplateStringSetter<> sink(error);
    std::string path = ::testing::TempDir() + "tavorin_no_such_file.ged";
    EXPECT_FALSE(tree.Import(path, wm, 0, sink));
    // The message names the path and appends the stream's error text.
    EXPECT_EQ(error, "Failed to open file for reading: " + path +
                         ": iostream stream error (No such file or directory)");
}

// Throws something that is not a standard exception from the first family count.
class ThrowingWindowManager : public FakeWindowManager {
  public:
    // Throws an int, which is not a std::exception.
    void SetFamilyCount(std::uint64_t) override { throw 42; }
};

TEST(FamilyTree, NonStandardExceptionIsReportedAsUnknown) {
    FamilyTree tree;
    ThrowingWindowManager wm;
    std::string error;
    TemplateStringSetter<> sink(error);
    EXPECT_FALSE(tree.Import(WriteGedcom("0 @I1@ INDI\n"), wm, 0, sink));
    EXPECT_EQ(error, "Unknown Exception");
    // The throw comes at the family count, which precedes the sorted count, so no sorted figure is
    // ever reported.
    EXPECT_TRUE(wm.CountsOf('S').empty());
}

TEST(FamilyTree, SkipsRecordsItDoesNotRead) {
    FamilyTree tree;
    FakeWindowManager wm;
    // SOUR, REPO and loose NOTE records are skipped along with their sub-lines, and the INDI after
    // them is still read.
    ImportOk(tree,
             WriteGedcom("0 @S1@ SOUR\n1 TITL Book\n0 @R1@ REPO\n0 NOTE loose text\n"
                         "1 CONT more\n0 @I1@ INDI\n1 NAME Ann /Berg/\n"),
             wm);
    EXPECT_EQ(tree.GetIndividualCount(), 1u);
    EXPECT_EQ(tree.GetIndividual(0)->FullName(), "Ann BERG");
}

TEST(FamilyTree, DestroyingTheTreeEmptiesTheNoteTable) {
    {
        FamilyTree tree;
        FakeWindowManager wm;
        ImportOk(tree, WriteGedcom("0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE Shared text\n"), wm);
        EXPECT_EQ(NoteTable::GetNoteSlotCount(), 1);
        EXPECT_TRUE(tree.GetIndividual(0)->HasNotes());
    }
    // NoteTable is shared through static calls, and the tree's destruction empties it.
    EXPECT_EQ(NoteTable::GetNoteSlotCount(), 0);
}

TEST(FamilyTree, NotesOfASecondFileAreNumberedAfterTheFirst) {
    FamilyTree tree;
    FakeWindowManager wm;
    ImportOk(tree, WriteGedcom("0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE First\n"), wm);
    // The second file's @N1@ resolves to its own record, not the first file's note.
    ImportOk(tree, WriteGedcom("0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE Second\n"), wm, 1);
    EXPECT_EQ(tree.GetIndividual(0)->note().GetNote().Text(), "First");
    EXPECT_EQ(tree.GetIndividual(1)->note().GetNote().Text(), "Second");
}

TEST(FamilyTree, NoteLinesOfAPersonFollowTheHolderRules) {
    struct Case {
        const char* name;
        std::string records;
        std::string text;
    };
    // Two inline notes join with a blank line between them. With two pointers before their
    // records, the later pointer wins; with both records read first, the first pointer wins.
    // Inline text after a pointer is placed before the record's text.
    const Case cases[] = {
        {"two inline notes", "0 @I1@ INDI\n1 NOTE First\n2 CONT line\n1 NOTE Second\n",
         "First\nline\n\nSecond"},
        {"pointer before the record", "0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE Text\n", "Text"},
        {"two pointers before their records",
         "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n0 @N1@ NOTE One\n0 @N2@ NOTE Two\n", "Two"},
        {"two pointers after their records",
         "0 @N1@ NOTE One\n0 @N2@ NOTE Two\n0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE @N2@\n", "One"},
        {"inline text after a pointer joins the record",
         "0 @I1@ INDI\n1 NOTE @N1@\n1 NOTE Inline\n0 @N1@ NOTE Record\n", "Inline\n\nRecord"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyTree tree;
        FakeWindowManager wm;
        ImportOk(tree, WriteGedcom(c.records), wm);
        const Individual* person = tree.GetIndividual(0);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->note().GetNote().Text(), c.text);
        EXPECT_TRUE(person->HasNotes());
    }
}

TEST(FamilyTree, PointerToAMissingNoteRecordIsNoNote) {
    FamilyTree tree;
    FakeWindowManager wm;
    // Pointers to note records that never appear leave both the person and the family without
    // notes.
    ImportOk(tree, WriteGedcom("0 @I1@ INDI\n1 NOTE @N9@\n0 @F1@ FAM\n1 NOTE @N8@\n"), wm);
    EXPECT_FALSE(tree.GetIndividual(0)->HasNotes());
    EXPECT_FALSE(tree.GetFamily(0)->HasNotes());
}

TEST(FamilyTree, ReadAccessSkipsEmptyAndOutOfRangeSlots) {
    FamilyTree tree;
    EXPECT_EQ(tree.GetIndividual(-1), nullptr);
    // An empty tree has no slot 0, so a valid-looking index still gives nullptr.
    EXPECT_EQ(tree.GetIndividual(0), nullptr);
    EXPECT_EQ(tree.GetFamily(-1), nullptr);
    EXPECT_TRUE(tree.GetChildren(3).empty());
}

// Names in file order; the index must list them by surname, then given names, with names that
// compare equal (here: equal but for letter case) in the order they entered the index.
const char* const kNames[] = {
    "Zoe /Adams/",       "bob /baker/", "Bob /Baker/", "/Adams/",
    "Amy /adams/",       "Carl",        "BOB /Baker/", "",
    "Ann /de/la/ Cruz/", "Amy /ADAMS/",
};
// Record 7 has no NAME and 5 no surname, so they come first, with the empty given name before
// Carl. Then come the ADAMS surnames, with Amy in 4 and 9 tied in record order, followed by the
// three Bob BAKERs 1, 2 and 6, and the Cruz name.
const std::vector<std::int64_t> kExpectedOrder = {7, 5, 3, 4, 9, 0, 1, 2, 6, 8};

std::string NamedRecords() {
    std::string records;
    int id = 0;
    for (const char* name : kNames) {
        records += "0 @I" + std::to_string(id++) + "@ INDI\n";
        // An empty entry writes an INDI record with no NAME line.
        if (*name != '\0') {
            records += std::string("1 NAME ") + name + "\n";
        }
    }
    return records;
}

TEST(FamilyTree, SortsByNameKeepingEqualNamesInRecordOrder) {
    std::string path = WriteGedcom(NamedRecords());
    {
        FamilyTree tree;
        FakeWindowManager wm;
        ImportOk(tree, path, wm);
        EXPECT_EQ(tree.sortedIndividuals(), kExpectedOrder);
    }
    {
        FamilyTree tree;
        KeyedFakeWindowManager wm;
        // Surnames are upper-cased on import, so Adams, adams and ADAMS share one key.
        ImportOk(tree, path, wm);
        EXPECT_EQ(tree.sortedIndividuals(), kExpectedOrder);
        // Keyed sorting keys each distinct surname (4) and given-names text (8) once and
        // collates nothing pairwise.
        EXPECT_EQ(wm.keyCalls, 12);
        EXPECT_EQ(wm.compareCalls, 0);
    }
}

TEST(FamilyTree, LaterImportsGoAfterEqualNamesAlreadyInTheIndex) {
    std::string first = "0 @I1@ INDI\n1 NAME Bob /Baker/\n0 @I2@ INDI\n1 NAME Al /Zed/\n";
    // Al ACE from the second file (slot 63) leads. The second file's bob BAKER (62) goes after the
    // equal Bob BAKER (0), then the 60 Mid records (2 to 61), and Al ZED (1) last.
    std::vector<std::int64_t> expected = {63, 0, 62};
    for (int i = 0; i < 60; ++i) {
        first += "0 @M" + std::to_string(i) + "@ INDI\n1 NAME F /Mid/\n";
        expected.push_back(2 + i);
    }
    expected.push_back(1);
    std::string firstPath = WriteGedcom(first);
    std::string secondPath =
        WriteGedcom("0 @I1@ INDI\n1 NAME bob /BAKER/\n0 @I2@ INDI\n1 NAME Al /Ace/\n");
    {
        FamilyTree tree;
        FakeWindowManager wm;
        ImportOk(tree, firstPath, wm);
        // 62 is the figure the window shows after the first file.
        ImportOk(tree, secondPath, wm, 62);
        EXPECT_EQ(tree.sortedIndividuals(), expected);
    }
    {
        // Two newcomers into an index of 62: placed by binary search with pairwise comparison.
        FamilyTree tree;
        KeyedFakeWindowManager wm;
        ImportOk(tree, firstPath, wm);
        ImportOk(tree, secondPath, wm, 62);
        EXPECT_EQ(tree.sortedIndividuals(), expected);
        EXPECT_GT(wm.compareCalls, 0);
    }
}

TEST(FamilyTree, LargeSecondImportMergesByKeysInTheSameOrder) {
    // Enough newcomers that keying the existing index is cheaper than searching it.
    std::string first;
    std::string second;
    for (int i = 0; i < 300; ++i) {
        std::string surname = "S" + std::to_string(i % 17);
        first += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME G" + std::to_string(i % 5) + " /" +
                 surname + "/\n";
        second += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME g" + std::to_string(i % 7) + " /" +
                  surname + "/\n";
    }
    std::string firstPath = WriteGedcom(first);
    std::string secondPath = WriteGedcom(second);
    FamilyTree plain;
    FakeWindowManager plainWm;
    ImportOk(plain, firstPath, plainWm);
    ImportOk(plain, secondPath, plainWm, 300);
    FamilyTree keyed;
    KeyedFakeWindowManager keyedWm;
    ImportOk(keyed, firstPath, keyedWm);
    ImportOk(keyed, secondPath, keyedWm, 300);
    EXPECT_EQ(keyed.sortedIndividuals(), plain.sortedIndividuals());
    // No pairwise comparisons were made, so the merge used keys alone.
    EXPECT_EQ(keyedWm.compareCalls, 0);
    // And the order is the pairwise order, stable by record index.
    const auto& order = plain.sortedIndividuals();
    for (std::size_t i = 1; i < order.size(); ++i) {
        int c = CompareNames(*plain.GetIndividual(order[i - 1]), *plain.GetIndividual(order[i]),
                             plainWm);
        // Neighbours must either compare strictly lower, or tie with the lower record index first.
        ASSERT_TRUE(c < 0 || (c == 0 && order[i - 1] < order[i])) << i;
    }
}

}  // namespace
}  // namespace tavorin
