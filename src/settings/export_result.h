#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin {

// What an export reports besides the pages it wrote. An export that cannot write a page ends
// with the stream failure instead; warnings are for parts the export left out or could not
// finish while the site itself was written.
struct ExportResult {
    // Complete sentences for the user, each naming the file concerned, in the order they
    // arose. Empty when everything asked for was written.
    std::vector<std::string> warnings;
    // How many individuals counted as living under the LivingPeople setting; 0 when the site
    // shows everyone.
    std::uint64_t livingCount = 0;
};

}  // namespace tavorin
