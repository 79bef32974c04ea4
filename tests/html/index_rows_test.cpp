/*
 * Tests of IndexRowSource, which renders the index's table rows for the tree's sorted individuals,
 * and of AppendIndexRowCells, which writes the cells of one row. With 0 workers the rows are
 * rendered as they are taken; with 1 or 2 workers they are rendered ahead, and each row must come
 * out the same either way. Each row carries its cells, a surname, its sort position and whether it
 * continues the previous row's surname run.
 */
#include "html/index_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/site_privacy.h"
#include "settings/export_settings.h"
#include "small_tree.h"

namespace tavorin {
namespace {

class IndexRows : public testing::SmallTreeTest {
  protected:
    // 1,500 people: runs of one surname across chunk borders, people without a surname, and
    // births and deaths with and without dates and places.
    static std::string ManyPeople() {
        // Worked cases: i=7 gets surname Name7, since multiples of 7 use i itself; i=8 gets Name0
        // (8/300); i=300 gets Name1; i=97 has no surname; i=3 has no birth; i=2 is born in 1702 in
        // Town 2; i=4 also has a death.
        std::string records;
        for (int i = 1; i <= 1500; ++i) {
            records += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Given" + std::to_string(i % 13);
            if (i % 97 != 0) {
                records += " /Name" + std::to_string(i % 7 == 0 ? i : i / 300) + "/";
            }
            records += "\n";
            if (i % 3 != 0) {
                records += "1 BIRT\n2 DATE " + std::to_string(1700 + i % 200) + "\n";
                if (i % 2 == 0) {
                    records += "2 PLAC Town " + std::to_string(i % 5) + "\n";
                }
            }
            if (i % 4 == 0) {
                records += "1 DEAT\n2 DATE 1900\n2 PLAC Far Away\n";
            }
        }
        return records;
    }

    // An owned copy of one IndexRow, so rows can still be compared after the source that made them
    // is gone.
    struct Row {
        std::string cells;
        std::string surname;
        std::uint64_t sortPosition;
        bool sameSurnameAsPrevious;
        bool operator==(const Row&) const = default;
    };

    // Takes the rows strictly in order, counter 0 to n-1, one row per sorted individual.
    std::vector<Row> Rows(bool firstBold, bool withPlace, unsigned workers) {
        const ExportSettings settings = ExportSettings::Take({});
        IndexRowSource source(tree, tree.sortedIndividuals(), settings,
                              SitePrivacy::ShowEveryone(), firstBold, withPlace, workers, 1024);
        std::vector<Row> rows;
        for (std::size_t counter = 0; counter < tree.sortedIndividuals().size(); ++counter) {
            const IndexRow& row = source.Take(counter);
            rows.push_back(Row{std::string(row.cells), *row.surname, row.sortPosition,
                               row.sameSurnameAsPrevious});
        }
        return rows;
    }
};

TEST_F(IndexRows, RowsRenderedAheadAreTheRowsRenderedWhenTaken) {
    Import(ManyPeople());
    for (const bool firstBold : {false, true}) {
        for (const bool withPlace : {false, true}) {
            // The rows rendered when taken, with 0 workers, are the reference for each combination
            // of firstBold and withPlace.
            const std::vector<Row> here = Rows(firstBold, withPlace, 0);
            ASSERT_EQ(here.size(), 1500u);
            for (const unsigned workers : {1u, 2u}) {
                // The streamed values name the failing combination.
                EXPECT_EQ(Rows(firstBold, withPlace, workers), here)
                    << firstBold << withPlace << workers;
            }
        }
    }
}

TEST_F(IndexRows, RowsAlternateBoldAndKnowTheirSurnameRuns) {
    Import(ManyPeople());
    const std::vector<Row> rows = Rows(true, true, 2);
    const std::vector<std::int64_t>& sorted = tree.sortedIndividuals();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Individual& individual = *tree.GetIndividual(sorted[i]);
        // With firstBold true, the even positions start with "<B>" and the odd ones do not.
        EXPECT_EQ(rows[i].cells.starts_with("<B>"), i % 2 == 0) << i;
        EXPECT_TRUE(rows[i].cells.ends_with("</TD></TR>\n")) << i;
        EXPECT_EQ(rows[i].surname, individual.surname()) << i;
        EXPECT_EQ(rows[i].sortPosition, i);
        // The first row never continues a run; every later row does exactly when its surname
        // equals the one before it.
        EXPECT_EQ(rows[i].sameSurnameAsPrevious,
                  i > 0 && rows[i - 1].surname == individual.surname())
            << i;
    }
}

TEST_F(IndexRows, CellsOfOneRow) {
    Import(
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC York\n"
        "1 DEAT\n2 PLAC Leeds\n");
    std::string row;
    const std::int64_t record = Record(1);
    AppendIndexRowCells(ExportSettings::Take({}), *tree.GetIndividual(record), record, true, true,
                        false, row);
    // The row starts inside its first cell, with no leading TD, and ends the TR; the death has a
    // place but no date, and its cell stays empty.
    EXPECT_EQ(row, "<B><A HREF=\"../people/p0000000.htm#I" + std::to_string(record) +
                       "\">Lee, Ann</A></B></TD><TD WIDTH=\"25\"></TD><TD><B><I>B. </I>1 JAN "
                       "1900 (York)</B></TD><TD WIDTH=\"25\"></TD><TD></TD></TR>\n");
}

}  // namespace
}  // namespace tavorin
