/*
 * Tests the comma- or custom-separated text index: the header names, rows with a separator between
 * every field and places in quotes, nothing written when the index is off, and a warning rather
 * than a failed export when index.txt cannot be opened. Row calls WriteTextIndexRow directly with
 * settings taken from default options, then overrides the separator and the GEDCOM-id flag. The
 * remaining tests run a whole export through the fixture and read index.txt back.
 */
#include "html/text_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../events/event_flags_guard.h"
#include "../settings/gendex_guard.h"
#include "../settings/partition_guard.h"
#include "pages/page_file_names.h"
#include "settings/export_settings.h"
#include "site_fixture.h"

namespace tavorin {
namespace {

class TextIndex : public testing::SiteTest {
  protected:
    // The row of INDI `id` as record `record` on the first people page.
    std::string Row(int id, std::string_view separator, std::int64_t record,
                    bool includeGedcomId = false) {
        std::ostringstream out;
        std::string line;
        // Starts from defaults so that only the separator and the id flag differ between calls.
        ExportSettings settings = ExportSettings::Take({});
        settings.textIndex.fieldSeparator = separator;
        settings.textIndex.includesGedcomId = includeGedcomId;
        WriteTextIndexRow(out, settings, *tree.GetIndividual(Record(id)),
                          PeopleFileName(settings.layout, 0), record, false, line);
        return out.str();
    }

    testing::PartitionGuard partition{20, 20, 5, false};
};

TEST_F(TextIndex, HeaderNamesTheFields) {
    std::ostringstream plain;
    WriteTextIndexHeader(plain, ",", false);
    EXPECT_EQ(plain.str(),
              "URL,Surname,Given Name,Birth Date,Birth Place,Death Date,Death Place\n");
    std::ostringstream withIds;
    WriteTextIndexHeader(withIds, " | ", true);
    EXPECT_EQ(withIds.str(),
              "Original Gedcom File | GedCom ID | URL | Surname | Given Name | Birth Date | "
              "Birth Place | Death Date | Death Place\n");
}

TEST_F(TextIndex, RowsHaveAsManySeparatorsAsTheHeader) {
    testing::GendexGuard gendex(true, ",", false);
    EventFlagsGuard flags;
    SetBuriEnabled(false);
    Import(
        "0 @I1@ INDI\n1 NAME John /SMITH/\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n"
        "0 @I2@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 PLAC York, \"Old\" Town\n"
        "1 BURI\n2 DATE 1980\n1 DEAT\n2 DATE 1979\n2 PLAC Hull\n"
        "0 @I3@ INDI\n1 NAME /Kent/\n1 BIRT\n1 DEAT\n2 DATE 2000\n"
        "0 @I4@ INDI\n1 NOTE no name\n");
    // Birth place is quoted; an absent death gives two empty fields at the end.
    EXPECT_EQ(Row(1, ",", 12), "people/p0000000.htm#I12,SMITH,John,1 JAN 1900,\"Leeds\",,\n");
    // With burials turned off, the death date is 1979 from DEAT and the burial year 1980 is
    // ignored; the place keeps its comma and inner quotes inside the outer quotes.
    EXPECT_EQ(Row(2, ",", 1),
              "people/p0000000.htm#I1,Lee,Ann,,\"York, \"Old\" Town\",1979,\"Hull\"\n");
    // Seven fields give six separators: after Kent come the empty given name, birth date and birth
    // place, then 2000, then the empty death place; an empty place gets no quotes.
    EXPECT_EQ(Row(3, "::", 2), "people/p0000000.htm#I2::Kent::::::::2000::\n");
    // An individual with no name gets no row at all.
    EXPECT_EQ(Row(4, ",", 3), "");
    // With ids on, the GEDCOM file path and the id come before the URL.
    EXPECT_EQ(Row(1, ",", 0, true), PathOf("tree.ged") +
                                        ",@I1,people/p0000000.htm#I0,SMITH,John,"
                                        "1 JAN 1900,\"Leeds\",,\n");
}

TEST_F(TextIndex, NothingIsWrittenWhenTheIndexIsNotRequired) {
    testing::GendexGuard gendex(false, ",", false);
    Import("0 @I1@ INDI\n1 NAME John /SMITH/\n");
    // With the index off, neither Row nor Export writes anything, and the existing index.txt is
    // left as it was.
    EXPECT_EQ(Row(1, ",", 0), "");
    std::filesystem::create_directories(PathOf("site"));
    std::ofstream(PathOf("site/index.txt")) << "kept";
    Export();
    EXPECT_EQ(Site("index.txt"), "kept");
}

TEST_F(TextIndex, ExportWritesHeaderAndOneRowPerNamedIndividual) {
    testing::GendexGuard gendex(true, ";", false);
    Import(People(1, 21, "Smith") + "0 @I99@ INDI\n");
    Export();
    const std::string index = Site("index.txt");
    EXPECT_TRUE(
        index.starts_with("URL;Surname;Given Name;Birth Date;Birth Place;Death Date;Death Place\n"
                          "people/p0000000.htm#I"));
    // A header plus 21 rows; the nameless @I99@ adds none.
    EXPECT_EQ(Count(index, "\n"), 22u);
    EXPECT_NE(index.find("people/p0000001.htm#I19;Smith;G019;;;;\n"), std::string::npos);
    EXPECT_TRUE(result.warnings.empty());
}

TEST_F(TextIndex, IndexThatCannotBeOpenedIsAWarningAndTheSiteIsStillWritten) {
    testing::GendexGuard gendex(true, ",", false);
    Import(People(1, 2, "Smith"));
    // A folder in the way of the file.
    std::filesystem::create_directories(PathOf("site/index.txt"));
    // The folder in the way makes opening index.txt fail.
    Export();
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"Text index not written: can not open file for writing: " +
                                       PathOf("site") + "/index.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("site/index.txt")));
    // The people page is still written after the index failed.
    EXPECT_NE(Site("people/p0000000.htm").find(">G001 Smith</A></H1>"), std::string::npos);
}

}  // namespace
}  // namespace tavorin
