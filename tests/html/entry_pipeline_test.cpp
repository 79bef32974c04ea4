#include "html/entry_pipeline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../events/event_flags_guard.h"
#include "entry_test.h"
#include "html/site_privacy.h"

namespace tavorin {
namespace {

// Four generations of families, with events, inline notes, event notes and pointers to NOTE
// records (one of them missing), more individuals than one chunk of the pipeline holds.
std::string ManyFamilies() {
    std::string records;
    const int families = 150;
    for (int f = 1; f <= families; ++f) {
        const int husband = 2 * f;
        const int wife = 2 * f + 1;
        for (int person : {husband, wife}) {
            records += "0 @I" + std::to_string(person) + "@ INDI\n1 NAME Given" +
                       std::to_string(person % 7) + " /Name" + std::to_string(person % 11) +
                       "/\n1 BIRT\n2 DATE " + std::to_string(1800 + person % 90) +
                       "\n2 PLAC Town " + std::to_string(person % 5) + "\n";
            if (person % 3 == 0) {
                records += "1 NOTE Remembered as a kind neighbour.\n2 CONT Moved twice.\n";
            }
            if (person % 5 == 0) {
                records += "1 DEAT\n2 DATE 1890\n2 NOTE @N" + std::to_string(person % 4) + "@\n";
            }
            records += "1 FAMS @F" + std::to_string(f) + "@\n";
            // The parents of family f's partners are families f / 2 and f / 3.
            if (f > 1) {
                records += "1 FAMC @F" + std::to_string(person == husband ? f / 2 : f / 3) + "@\n";
            }
        }
        records += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(husband) +
                   "@\n1 WIFE @I" + std::to_string(wife) + "@\n1 MARR\n2 DATE " +
                   std::to_string(1820 + f % 60) + "\n";
        if (f % 4 == 0) {
            records += "1 NOTE A family note.\n";
        }
    }
    // @N3 is never defined: its pointers lead to an empty note.
    for (int n = 0; n < 3; ++n) {
        records += "0 @N" + std::to_string(n) + "@ NOTE Shared note " + std::to_string(n) + "\n";
    }
    return records;
}

class Pipeline : public testing::EntryTest {
  protected:
    // The parts EntryWriter gives one individual, written on this thread.
    RenderedEntry Direct(EntryWriter& writer, std::int64_t record, bool separate) {
        WriteEntryOf(writer, record, separate);
        texts[0] = main.str();
        texts[1] = notes.str();
        texts[2] = ancestors.str();
        texts[3] = descendants.str();
        RenderedEntry entry;
        for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
            entry.text[part] = texts[part];
        }
        return entry;
    }

    std::string texts[RenderedEntry::kPartCount];
};

TEST_F(Pipeline, RendersEveryEntryAsTheWriterDoesInSortOrder) {
    Import(ManyFamilies());
    ASSERT_GT(tree.sortedIndividuals().size(), 256u);
    struct Case {
        EntryOptions options;
        bool separate;
        unsigned workers;
    };
    const Case cases[] = {
        {EntryOptions{true, true, 4, "  ", true, 3, "  "}, false, 1},
        {EntryOptions{true, true, 4, "  ", true, 3, "  "}, true, 3},
        {EntryOptions{true, true, 2, " ", false, 0, ""}, false, 2},
    };
    for (const Case& c : cases) {
        const ExportSettings settings = ExportSettings::Take({});
        EntryWriter writer(tree, settings, c.options);
        EntryPipeline pipeline(tree, tree.sortedIndividuals(), settings,
                               SitePrivacy::ShowEveryone(), c.options, c.separate, c.separate,
                               c.workers);
        const auto& sorted = tree.sortedIndividuals();
        int partsWithText[RenderedEntry::kPartCount] = {};
        for (std::size_t counter = 0; counter < sorted.size(); ++counter) {
            const RenderedEntry& rendered = pipeline.Take(counter);
            const RenderedEntry direct = Direct(writer, sorted[counter], c.separate);
            for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
                ASSERT_EQ(rendered.text[part], direct.text[part])
                    << "part " << part << " of entry " << counter << ", " << c.workers
                    << " workers";
                // Only the parts that got text were written to: the writer never writes empty
                // text, and the pipeline must not invent such a write either.
                ASSERT_EQ(rendered.written[part], !direct.text[part].empty()) << part;
                partsWithText[part] += direct.text[part].empty() ? 0 : 1;
            }
        }
        // The cases reach every part: notes, and the chart parts when they are separate.
        EXPECT_GT(partsWithText[RenderedEntry::kNotes], 0) << c.workers;
        EXPECT_EQ(partsWithText[RenderedEntry::kAncestorChart] > 0, c.separate) << c.workers;
        EXPECT_EQ(partsWithText[RenderedEntry::kDescendantChart] > 0, c.separate) << c.workers;
    }
}

TEST_F(Pipeline, WorkersReadTheExportsSettingsNotTheProgramWideValues) {
    Import(ManyFamilies());
    const EntryOptions options{true, true, 4, "  ", true, 3, "  "};
    const ExportSettings settings = ExportSettings::Take({});
    ASSERT_FALSE(settings.layout.flat);
    // Changed after the copy was taken, as an options sheet might while an export runs.
    testing::PartitionGuard changed(1, 1, 1, true);
    EventFlagsGuard flags;
    SetEventSelection({});
    EntryPipeline pipeline(tree, tree.sortedIndividuals(), settings, SitePrivacy::ShowEveryone(),
                           options, false, false, 2);
    const std::string_view main = pipeline.Take(0).text[RenderedEntry::kMain];
    EXPECT_NE(main.find("HREF=\"../people/"), std::string_view::npos) << main;
    EXPECT_NE(main.find("<LI><B>"), std::string_view::npos) << main;
}

TEST_F(Pipeline, StopsItsWorkersWhenLeftEarly) {
    Import(ManyFamilies());
    const EntryOptions options{false, true, 4, "  ", true, 3, "  "};
    const ExportSettings settings = ExportSettings::Take({});
    EntryPipeline pipeline(tree, tree.sortedIndividuals(), settings, SitePrivacy::ShowEveryone(),
                           options, false, false, 2);
    EXPECT_FALSE(pipeline.Take(0).text[RenderedEntry::kMain].empty());
    // The destructor must not wait for chunks that are never taken.
}

}  // namespace
}  // namespace tavorin
