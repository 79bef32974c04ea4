#pragma once

// Checks that a generated site holds together: every link of an <A HREF> that stays inside
// the site names a file that exists, and every fragment names an <A NAME> (or an ID) on the
// page it points to. Links to other sites (a scheme such as http: or mailto:, also when
// written as character references) are not followed.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tavorin::test {

struct SiteCheck {
    int pages = 0;
    int links = 0;
    int fragments = 0;
    // One line per broken link: page, link and what is wrong.
    std::vector<std::string> problems;
};

SiteCheck CheckSite(const std::filesystem::path& folder);

// The attribute values of one kind of tag in a page, in order: for example the HREF values
// of A tags. Tag and attribute names are matched without regard to case.
std::vector<std::string> AttributeValues(const std::string& page, const std::string& tag,
                                         const std::string& attribute);

}  // namespace tavorin::test
