/*
 * Walks every .htm file under a folder, pulls the HREF of each A tag out with a small tag scanner,
 * and classifies each link. External links are skipped. Each remaining link is resolved against
 * the linking page's folder, must stay under the root and must name an existing file. Any fragment
 * must be an A NAME or an ID on one of a fixed set of tags in the target page. Anchor sets are
 * read once per target page and cached in a map local to CheckSite, and problems are sorted so the
 * result does not depend on directory iteration order.
 */
#include "site_checker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace tavorin::test {

namespace fs = std::filesystem;

namespace {

// Lengths are compared first so std::equal never reads past b. Bytes go through unsigned char
// because tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Letters, digits, '-', '_' and ':' make up tag and attribute names. Any other byte, such as the
// '/' of a closing tag, ends a name.
bool IsNameByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

std::string ReadFile(const fs::path& path) {
    // Binary mode reads the bytes as they are, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A link that leaves the site: it starts with a scheme ("http:", "mailto:") or with a
// character reference, which is how the e-mail link is written.
bool IsExternal(const std::string& link) {
    if (link.starts_with("&#")) return true;
    // Only letters may come before the first colon. So "mailto:x" counts as external, while
    // "a/b:c" stays internal because '/' is not a letter.
    std::size_t colon = link.find(':');
    if (colon == std::string::npos) return false;
    return std::all_of(link.begin(), link.begin() + colon,
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

// Scans from each '<': it reads the tag name, then attribute after attribute up to '>', keeping a
// value only when both the tag and the attribute names match. A closing tag yields an empty name,
// which matches no tag, so its contents are walked but never collected.
std::vector<std::string> AttributeValues(const std::string& page, const std::string& tag,
                                         const std::string& attribute) {
    std::vector<std::string> values;
    std::size_t i = 0;
    while ((i = page.find('<', i)) != std::string::npos) {
        ++i;
        std::size_t nameStart = i;
        while (i < page.size() && IsNameByte(page[i])) ++i;
        bool wanted = SameIgnoringCase(page.substr(nameStart, i - nameStart), tag);
        // Attributes up to the closing ">".
        while (i < page.size() && page[i] != '>') {
            if (std::isspace(static_cast<unsigned char>(page[i]))) {
                ++i;
                continue;
            }
            std::size_t attrStart = i;
            while (i < page.size() && IsNameByte(page[i])) ++i;
            std::string name = page.substr(attrStart, i - attrStart);
            // A byte that is neither a space nor a name byte, such as the '/' in "<br/>", is
            // stepped over so the loop always advances.
            if (name.empty()) {
                ++i;
                continue;
            }
            while (i < page.size() && std::isspace(static_cast<unsigned char>(page[i]))) ++i;
            // An attribute without '=' has no value. The next pass starts at the following token
            // without consuming it.
            if (i >= page.size() || page[i] != '=') continue;
            ++i;
            while (i < page.size() && std::isspace(static_cast<unsigned char>(page[i]))) ++i;
            std::string value;
            if (i < page.size() && (page[i] == '"' || page[i] == '\'')) {
                char quote = page[i++];
                // A '>' inside quotes belongs to the value. An unclosed quote takes the rest of
                // the page, and min keeps i from passing the page's end.
                std::size_t end = page.find(quote, i);
                if (end == std::string::npos) end = page.size();
                value = page.substr(i, end - i);
                i = std::min(end + 1, page.size());
            } else {
                // Unquoted values end at whitespace or '>', so "<A Href=c.htm NAME=n>" gives
                // "c.htm" and then reads NAME separately.
                std::size_t start = i;
                while (i < page.size() && page[i] != '>' &&
                       !std::isspace(static_cast<unsigned char>(page[i])))
                    ++i;
                value = page.substr(start, i - start);
            }
            if (wanted && SameIgnoringCase(name, attribute)) values.push_back(value);
        }
    }
    return values;
}

SiteCheck CheckSite(const fs::path& folder) {
    SiteCheck check;
    std::map<fs::path, std::set<std::string>> anchors;
    // The returned reference stays valid as more pages are cached, because std::map does not move
    // its elements on insertion.
    auto anchorsOf = [&](const fs::path& page) -> const std::set<std::string>& {
        auto found = anchors.find(page);
        if (found != anchors.end()) return found->second;
        std::string text = ReadFile(page);
        std::set<std::string> names;
        // A NAME values and the ID values of the listed tags all go into one set, so a fragment
        // may match either kind.
        for (const std::string& name : AttributeValues(text, "A", "NAME")) names.insert(name);
        for (const char* tag : {"A", "H1", "H2", "H3", "H4", "P", "DIV", "TABLE", "TR", "TD"})
            for (const std::string& id : AttributeValues(text, tag, "ID")) names.insert(id);
        return anchors.emplace(page, std::move(names)).first->second;
    };

    // Normalizing "/tmp/site/" leaves a trailing separator and an empty filename. Dropping it
    // gives the root the same form as the page paths, so lexically_relative yields plain paths
    // such as "people/p1.htm".
    fs::path root = fs::absolute(folder).lexically_normal();
    if (root.filename().empty()) root = root.parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        ++check.pages;
        const fs::path page = entry.path().lexically_normal();
        std::string text = ReadFile(page);
        for (const std::string& link : AttributeValues(text, "A", "HREF")) {
            if (IsExternal(link)) continue;
            ++check.links;
            std::size_t hash = link.find('#');
            std::string file = link.substr(0, hash);
            // A link with no '#' has no fragment. A link such as "#top" has an empty file part,
            // which targets the page itself.
            std::string fragment = hash == std::string::npos ? "" : link.substr(hash + 1);
            fs::path target = file.empty() ? page : (page.parent_path() / file).lexically_normal();
            std::string where = page.lexically_relative(root).string() + ": " + link + ": ";
            fs::path inSite = target.lexically_relative(root);
            // The site check comes before the existence check, so a link that leaves the root is
            // reported as such even if the file exists.
            if (inSite.empty() || *inSite.begin() == "..") {
                check.problems.push_back(where + "leaves the site");
                continue;
            }
            if (!fs::is_regular_file(target)) {
                check.problems.push_back(where + "no such page");
                continue;
            }
            // Only fragments of links whose target file exists are counted and looked up.
            if (fragment.empty()) continue;
            ++check.fragments;
            if (anchorsOf(target).count(fragment) == 0)
                check.problems.push_back(where + "no anchor \"" + fragment + "\" there");
        }
    }
    std::sort(check.problems.begin(), check.problems.end());
    return check;
}

}  // namespace tavorin::test
