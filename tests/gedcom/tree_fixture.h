#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "services/string_setter.h"

namespace tavorin::testing {

// Writes `bytes` to a new file in the test's temporary folder and returns its path.
inline std::string WriteTempFile(std::string_view bytes) {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string path = ::testing::TempDir() + "tavorin_" + test->test_suite_name() + "_" +
                       test->name() + "_" + std::to_string(counter++) + ".ged";
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A UTF-8 GEDCOM file made of a header, `records` (lines ending in "\n") and the trailer.
inline std::string WriteGedcom(std::string_view records) {
    std::string text = "0 HEAD\n1 CHAR UTF-8\n";
    text += records;
    text += "0 TRLR\n";
    return WriteTempFile(text);
}

// Imports the file at `path` into `tree`; a failure carries the path and the import's message.
// Use as ASSERT_TRUE(Imported(...)), so that a failed import ends the test before the tree is
// read.
inline ::testing::AssertionResult Imported(FamilyTree& tree, const std::string& path,
                                           IWindowManager& windowManager) {
    std::string error;
    TemplateStringSetter<> sink(error);
    if (tree.Import(path, windowManager, 0, sink)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << path << ": " << error;
}

// The tree in name order: one line per person with name, events, parents and partners.
inline std::string TreeSummary(const FamilyTree& tree) {
    std::string text;
    for (std::int64_t record : tree.sortedIndividuals()) {
        const Individual& person = *tree.GetIndividual(record);
        text += std::to_string(record) + " " + person.FullName() + " events " +
                std::to_string(person.events().Size());
        for (const ParentFamilyLink& link : person.parentFamilies()) {
            text +=
                " child of " + std::to_string(link.family) + "/" + std::to_string(link.pedigree);
        }
        for (const SpouseFamilyLink& link : person.spouseFamilies()) {
            text += " partner in " + std::to_string(link.family);
        }
        text += "\n";
    }
    return text;
}

// A tree imported from one UTF-8 file of `records`; the import is expected to succeed.
class ImportedTree {
  public:
    explicit ImportedTree(std::string_view records) {
        std::string error;
        TemplateStringSetter<> sink(error);
        EXPECT_TRUE(tree.Import(WriteGedcom(records), wm, 0, sink)) << error;
    }
    const Individual& Person(std::int64_t record) const {
        return *Checked(tree.GetIndividual(record));
    }
    const Family& FamilyAt(std::int64_t index) const { return *Checked(tree.GetFamily(index)); }

    FamilyTree tree;
    FakeWindowManager wm;

  private:
    template <typename Record>
    static const Record* Checked(const Record* record) {
        if (record == nullptr) {
            throw std::out_of_range("empty slot");
        }
        return record;
    }
};

}  // namespace tavorin::testing
