/*
 * Tests that run GedcomReader over sample files on disk and compare the decoded lines.
 * TAVORIN_REQUIRE_SAMPLES names the files each test needs. LinesOfSample reads a whole file, past
 * its header, into "level id tagnumber [value]" strings. ValueInRecord then searches those strings
 * for a value. Reading a file also selects the character set its header names, so the tests check
 * the current set afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../charset/test_window_manager.h"
#include "../support/sample_files.h"
#include "charset/ansel.h"
#include "charset/character_set.h"
#include "gedcom/gedcom_reader.h"

namespace tavorin {
namespace {

// Every line of a sample file after its header, as "level id tag [value]".
std::vector<std::string> LinesOfSample(const char* name) {
    testing::UseTestWindowManager();
    // Building the reader from a path parses the header, so the first line collected is the first
    // record.
    GedcomReader reader(testing::SamplePath(name));
    std::vector<std::string> lines;
    for (; !reader.AtEnd(); reader.Advance()) {
        lines.push_back(std::to_string(reader.Level()) + " " + reader.Id() + " " +
                        std::to_string(static_cast<int>(reader.Tag())) + " [" + reader.Value() +
                        "]");
    }
    return lines;
}

// The value of the line `tag` under the first `event` of the record `id`.
std::string ValueInRecord(const std::vector<std::string>& lines, const std::string& id,
                          const std::string& event, const std::string& tag) {
    // Lines are scanned in order. A level-0 line opens or closes a record, a level-1 line inside
    // it opens or closes an event, and the first matching level-2 line returns its value.
    bool inRecord = false;
    bool inEvent = false;
    for (const std::string& line : lines) {
        if (line.starts_with("0 ")) {
            // The trailing space keeps "@CHILD1" from matching "@CHILD10".
            inRecord = line.starts_with("0 " + id + " ");
            inEvent = false;
        } else if (inRecord && line.starts_with("1 ")) {
            // Level-1 lines have no identifier, hence the two spaces.
            inEvent = line.starts_with("1  " + event + " ");
        } else if (inEvent && line.starts_with("2  " + tag + " [")) {
            // The value starts after "2  ", the tag and " [", and it loses the closing "]". For
            // tag "20" and "2  20 [Leeds]" (13 chars), the start is 7 and the length is 13 - 8 =
            // 5, giving "Leeds".
            return line.substr(4 + tag.size() + 1, line.size() - (4 + tag.size() + 2));
        }
    }
    // A sentinel that shows up readably in a failing expectation.
    return "not found";
}

TEST(GedcomSamples, DecodesAnselFile) {
    TAVORIN_REQUIRE_SAMPLES("ansel.ged");
    const std::vector<std::string> lines = LinesOfSample("ansel.ged");
    EXPECT_NE(dynamic_cast<Ansel*>(&CurrentCharacterSet()), nullptr);
    // Lines carry TagCode numbers, so events and tags are matched by number.
    const std::string birth = "6";   // BIRT
    const std::string place = "20";  // PLAC
    // Acute accent before each capital letter: Á B́ Ć ...
    EXPECT_TRUE(ValueInRecord(lines, "@CHILD6", birth, place)
                    .starts_with("\xC3\x81"
                                 "B\xCC\x81\xC4\x86"));
    EXPECT_EQ(ValueInRecord(lines, "@CHILD0", birth, place),
              "slash l - uppercase (\xC5\x81), slash o - uppercase (\xC3\x98), slash d - "
              "uppercase (\xC4\x90), thorn - uppercase (\xC3\x9E)");
}

TEST(GedcomSamples, SameLinesWhateverTheStorage) {
    TAVORIN_REQUIRE_SAMPLES("555SAMPLE.ged", "555SAMPLE16LE.ged", "555SAMPLE16BE.ged",
                            "TGC551LF.ged", "TGC551.ged");
    const std::vector<std::string> utf8 = LinesOfSample("555SAMPLE.ged");
    // A size floor keeps two empty results from passing as equal.
    ASSERT_GT(utf8.size(), 20u);
    EXPECT_EQ(LinesOfSample("555SAMPLE16LE.ged"), utf8);
    EXPECT_EQ(LinesOfSample("555SAMPLE16BE.ged"), utf8);
    // Reading the UTF-16 samples leaves the UTF8 character set selected.
    EXPECT_NE(dynamic_cast<UTF8*>(&CurrentCharacterSet()), nullptr);

    const std::vector<std::string> crlf = LinesOfSample("TGC551LF.ged");
    ASSERT_GT(crlf.size(), 100u);
    EXPECT_EQ(LinesOfSample("TGC551.ged"), crlf);
}

}  // namespace
}  // namespace tavorin
