#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gedcom/gedcom_reader.h"
#include "gedcom/text_file_reader.h"
#include "services/headless_window_manager.h"

namespace tavorin::testing {

// A reader over a UTF-8 GEDCOM text made of a header, then `records` (lines separated by
// "\n"), then the trailer. The reader stands on the first line of `records`.
inline std::unique_ptr<GedcomReader> ReaderOver(std::string_view records) {
    static HeadlessWindowManager windowManager;
    std::string text = "0 HEAD\n1 CHAR UTF-8\n";
    text += records;
    text += "0 TRLR\n";
    return std::make_unique<GedcomReader>(TextFileReader::FromBytes(text, windowManager));
}

}  // namespace tavorin::testing
