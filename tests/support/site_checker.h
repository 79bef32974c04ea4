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

// What is wrong with the structure of one page, one line each (empty when nothing is): it must
// open with the HTML 4.01 Transitional document type and close with "</BODY>\n</HTML>\n";
// every "<" must open a tag, a comment or a declaration that is closed again, attribute values
// must close their quotes, and the elements that need an end tag must be closed in the order
// they were opened. A page whose body holds no text and no image (only tags and blanks) is
// reported as empty.
std::vector<std::string> PageProblems(const std::string& page);

// PageProblems of every .htm file under `folder`, each line prefixed with the page's path
// relative to `folder`, sorted.
std::vector<std::string> CheckPages(const std::filesystem::path& folder);

// What is wrong with a text index file: the first line must be the header row, and every line
// must end with a line feed and hold as many separators as the header (a quoted place may hold
// the separator itself).
std::vector<std::string> CheckTextIndex(const std::filesystem::path& file,
                                        const std::string& separator, bool withGedcomId);

// The first `count` of `lines`, each ended by a line feed, then how many more there are: a
// readable failure message for a long list of problems.
std::string FirstLines(const std::vector<std::string>& lines, std::size_t count);

// The attribute values of one kind of tag in a page, in order: for example the HREF values
// of A tags. Tag and attribute names are matched without regard to case.
std::vector<std::string> AttributeValues(const std::string& page, const std::string& tag,
                                         const std::string& attribute);

}  // namespace tavorin::test
