#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/string_setter.h"
#include "test_files.h"

namespace tavorin::testing {

// A test with a small family tree read from GEDCOM text, in a fresh folder.
class SmallTreeTest : public TempFolderTest {
  protected:
    // Imports `records` (INDI, FAM and NOTE records without header and trailer) and gives
    // every individual its sort position in name order, as an export does.
    void Import(std::string_view records) {
        const std::string path = PathOf("tree.ged");
        std::ofstream(path, std::ios::binary) << "0 HEAD\n1 CHAR UTF-8\n" << records << "0 TRLR\n";
        std::string error;
        TemplateStringSetter errorSink(error);
        ASSERT_TRUE(tree.Import(path, windowManager, 0, errorSink)) << error;
        std::uint64_t position = 0;
        for (const std::int64_t record : tree.sortedIndividuals()) {
            tree.GetIndividual(record)->SetSortPosition(position++);
        }
    }

    // The record index of the individual read from INDI record `id` ("@I1@" is Record(1)).
    std::int64_t Record(int id) const {
        const std::string wanted = "@I" + std::to_string(id);
        for (std::uint64_t r = 0; r < tree.individualSlotCount(); ++r) {
            const Individual* individual = tree.GetIndividual(static_cast<std::int64_t>(r));
            if (individual != nullptr && individual->gedcomId() == wanted) {
                return static_cast<std::int64_t>(r);
            }
        }
        ADD_FAILURE() << "no individual " << wanted;
        return -1;
    }

    // The people-page link to individual `id`, as the pages write it (sub-folder layout,
    // every test individual on page 0).
    std::string Link(int id) const {
        const std::int64_t record = Record(id);
        return "<A HREF=\"../people/p0000000.htm#I" + std::to_string(record) + "\">" +
               tree.GetIndividual(record)->FullName() + "</A>";
    }

    FakeWindowManager windowManager;
    FamilyTree tree{WriteSite};
};

}  // namespace tavorin::testing
