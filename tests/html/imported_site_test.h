#pragma once

#include <fstream>
#include <string>

#include "../settings/gendex_guard.h"
#include "fake_window_manager.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "html/index_pages.h"
#include "services/string_setter.h"
#include "settings/export_options.h"
#include "test_files.h"

namespace tavorin::testing {

// A tree imported from GEDCOM records that the test gives, exported into the folder "site" of
// the test's folder with the default options, no text index and the index's bold rows starting
// plain.
class ImportedSiteTest : public TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        SetIndexBoldToggle(false);
        options.Folder = PathOf("site");
    }

    // Imports "0 HEAD", a UTF-8 CHAR line, `records` and "0 TRLR" as one file.
    void Import(const std::string& records) {
        const std::string path = PathOf("tree.ged");
        std::ofstream(path, std::ios::binary) << "0 HEAD\n1 CHAR UTF-8\n" << records << "0 TRLR\n";
        std::string error;
        TemplateStringSetter errorSink(error);
        ASSERT_TRUE(tree.Import(path, windowManager, 0, errorSink)) << error;
    }

    std::string Site(const std::string& relative) const {
        return ReadFile(PathOf("site/" + relative));
    }

    FakeWindowManager windowManager;
    FamilyTree tree{WriteSite};
    ExportOptions options;
    GendexGuard gendex{false, ",", false};
};

}  // namespace tavorin::testing
