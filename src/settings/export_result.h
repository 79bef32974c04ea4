#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin {

// How an export changed the files of its output folder: files written (new or changed),
// files left as they were because their bytes were the same, and files of the previous export
// that this one no longer makes, removed.
struct SiteChanges {
    std::uint64_t written = 0;
    std::uint64_t unchanged = 0;
    std::uint64_t removed = 0;
};

// The line both front ends show: "Pages: N written, M unchanged, K removed".
inline std::string DescribeSiteChanges(const SiteChanges& changes) {
    return "Pages: " + std::to_string(changes.written) + " written, " +
           std::to_string(changes.unchanged) + " unchanged, " + std::to_string(changes.removed) +
           " removed";
}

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
    SiteChanges changes;
};

}  // namespace tavorin
