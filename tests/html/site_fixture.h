/*
 * Exports a small tree into the folder "site" under each test's folder and gives helpers to read
 * back what was written. SetUp points the options there, so a test sets its options, imports its
 * records, calls Export and then reads pages with Site or lists them with SiteFiles. Export keeps
 * its result in a member for tests to check. Static helpers build GEDCOM people and the expected
 * head, tail and separator of a plain page.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "html/site_manifest.h"
#include "settings/export_options.h"
#include "settings/export_result.h"
#include "small_tree.h"

namespace tavorin::testing {

// A small tree exported into the folder "site" of the test's folder.
class SiteTest : public SmallTreeTest {
  protected:
    void SetUp() override {
        // The base class is set up first. The site folder is then placed under the test's own
        // folder.
        SmallTreeTest::SetUp();
        options.Folder = PathOf("site");
    }

    // The result is kept for the tests to inspect. Whatever the export throws reaches the test.
    void Export() { result = tree.Export(options, windowManager); }

    std::string Site(const std::string& relative) const {
        return ReadFile(PathOf("site/" + relative));
    }

    // Every file of the site, relative to its folder, in name order.
    std::vector<std::string> SiteFiles() const {
        std::vector<std::string> files;
        // Files are sorted at the end, so comparisons do not depend on the order in which the
        // directory is walked. The manifest is left out.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / "site")) {
            // The export's own list of its files is no page of the site.
            if (entry.is_regular_file() && entry.path().filename() != kSiteManifestName) {
                files.push_back(std::filesystem::relative(entry.path(), root_ / "site").string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // INDI records @I<first>@ ... named "G<nnn> /<surname>/", nnn counting from 0.
    static std::string People(int firstId, int count, std::string_view surname) {
        std::string records;
        for (int i = 0; i < count; ++i) {
            char line[64];
            // For example, People(5, 2, "Lee") gives I5 named "G000 /Lee/" and I6 named "G001
            // /Lee/". %03d pads only up to three digits.
            std::snprintf(line, sizeof line, "0 @I%d@ INDI\n1 NAME G%03d /", firstId + i, i);
            records += line;
            records += surname;
            records += "/\n";
        }
        return records;
    }

    // This is the head of a page with no style sheet: the doctype, the UTF-8 charset and the
    // title.
    static std::string Head(std::string_view title) {
        std::string head =
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
            "<HTML>\n<HEAD>\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n"
            "<TITLE>";
        head += title;
        head += "</TITLE>\n</HEAD>\n<BODY>\n";
        return head;
    }

    static std::size_t Count(const std::string& text, std::string_view part) {
        std::size_t count = 0;
        // Each search resumes after the previous match, so overlaps are not counted: "aa" occurs
        // twice in "aaaa".
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + part.size())) {
            ++count;
        }
        return count;
    }

    static constexpr std::string_view kTail = "</BODY>\n</HTML>\n";
    // This block of 43 newlines inside PRE separates entries that share one page.
    const std::string kSeparatorBlock = "<PRE>" + std::string(43, '\n') + "</PRE>";

    ExportOptions options;
    ExportResult result;
};

}  // namespace tavorin::testing
