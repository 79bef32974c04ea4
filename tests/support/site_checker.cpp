/*
 * Checks a generated site and its text index files for tests, reporting each fault as one line of
 * text. PageProblems scans one page's markup with a stack of open elements, and CheckPages runs it
 * over every .htm file under a folder. CheckSite takes the A HREF values that AttributeValues
 * extracts, resolves each against the page's folder inside the site root, and looks up fragments
 * in anchor sets that are read once per target page. CheckTextIndex compares each line's separator
 * count with a header built from the separator. FirstLines shortens a long result for a failure
 * message.
 */
#include "site_checker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace tavorin::test {

namespace fs = std::filesystem;

namespace {

// The size test comes first, so std::equal never reads past the end of b.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// ':' and '-' count as name bytes, so a name such as "xml:lang" reads as one name.
bool IsNameByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

// Binary mode keeps the bytes as they are, including any carriage returns.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A link that leaves the site: it starts with a scheme ("http:", "mailto:") or with a
// character reference, which is how the e-mail link is written.
bool IsExternal(const std::string& link) {
    if (link.starts_with("&#")) return true;
    std::size_t colon = link.find(':');
    if (colon == std::string::npos) return false;
    return std::all_of(link.begin(), link.begin() + colon,
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Tag names are upper-cased so that they match the upper-case names in NeedsEndTag and
// EndTagOptional.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Elements that the pages always close with an end tag; the others that occur (BR, HR,
// META, LINK, INPUT) have none.
bool NeedsEndTag(const std::string& name) {
    static const std::set<std::string> kClosed{
        "HTML", "HEAD", "TITLE", "BODY",   "A",     "B",    "I",      "H1",       "H2",
        "H3",   "H4",   "H5",    "H6",     "TABLE", "TR",   "TD",     "TH",       "UL",
        "OL",   "LI",   "DIV",   "PRE",    "P",     "SPAN", "EM",     "STRONG",   "FORM",
        "LABEL", "SCRIPT", "NOSCRIPT"};
    return kClosed.count(name) != 0;
}

// Elements whose end tag HTML 4.01 allows to be left out; the end of the element around them
// ends them too.
bool EndTagOptional(const std::string& name) {
    return name == "LI" || name == "P" || name == "TD" || name == "TH" || name == "TR";
}

}  // namespace

// With 5 lines and count 3, this gives three lines and then "... and 2 more". With count 0, only
// the summary line appears.
std::string FirstLines(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < count; ++i) text += lines[i] + "\n";
    if (lines.size() > count) text += "... and " + std::to_string(lines.size() - count) + " more\n";
    return text;
}

std::vector<std::string> PageProblems(const std::string& page) {
    static const std::string kHead =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n";
    static const std::string kTail = "</BODY>\n</HTML>\n";
    std::vector<std::string> problems;
    // These are exact byte comparisons, so a lower-case head or CRLF line ends are reported.
    if (!page.starts_with(kHead)) problems.push_back("does not open with the HTML 4.01 head");
    if (!page.ends_with(kTail)) problems.push_back("does not end with </BODY></HTML>");

    std::vector<std::string> open;
    bool inBody = false;
    bool bodyHasText = false;
    // Turns an offset into "line N: " by counting the line feeds before it.
    auto at = [&](std::size_t offset) {
        auto line = std::count(page.begin(), page.begin() + std::ptrdiff_t(offset), '\n') + 1;
        return "line " + std::to_string(line) + ": ";
    };
    std::size_t i = 0;
    while (i < page.size()) {
        if (page[i] != '<') {
            // Only bytes outside tags and between <BODY> and </BODY> count as body text.
            if (inBody && !std::isspace(static_cast<unsigned char>(page[i]))) bodyHasText = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        // A comment is skipped whole. An unclosed one ends the scan, but the checks after the loop
        // still run.
        if (page.compare(i, 4, "<!--") == 0) {
            std::size_t end = page.find("-->", i + 4);
            if (end == std::string::npos) {
                problems.push_back(at(start) + "comment not closed");
                break;
            }
            i = end + 3;
            continue;
        }
        bool closing = i + 1 < page.size() && page[i + 1] == '/';
        bool declaration = i + 1 < page.size() && page[i + 1] == '!';
        // Skips "</" or "<!" so that the name starts at i. "<!DOCTYPE" is read as a declaration
        // and checked only for its closing ">".
        i += closing || declaration ? 2 : 1;
        std::size_t nameStart = i;
        while (i < page.size() && IsNameByte(page[i])) ++i;
        std::string name = Upper(page.substr(nameStart, i - nameStart));
        // In "a < b" the name is empty. This is reported, and the scan goes on after the "<".
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
            problems.push_back(at(start) + "\"<\" that opens no tag");
            continue;
        }
        // Attributes up to ">", quotes closed.
        char quote = 0;
        // A ">" inside quotes does not end the tag. An unquoted "<" does, and it counts as a
        // missing ">".
        while (i < page.size() && (quote != 0 || page[i] != '>')) {
            if (quote != 0 && page[i] == quote) {
                quote = 0;
            } else if (quote == 0 && (page[i] == '"' || page[i] == '\'')) {
                quote = page[i];
            } else if (quote == 0 && page[i] == '<') {
                break;
            }
            ++i;
        }
        if (i >= page.size() || page[i] != '>') {
            problems.push_back(at(start) + "tag " + name + " not closed by \">\"");
            return problems;  // the rest cannot be read
        }
        ++i;
        if (declaration) continue;
        // BODY switches body-text counting on at its start tag and off at its end tag.
        if (name == "BODY") inBody = !closing;
        if (!NeedsEndTag(name)) {
            if (closing) problems.push_back(at(start) + "end tag of " + name + ", which has none");
            continue;
        }
        if (!closing) {
            // A new list item or cell ends the one before it, whose end tag may be left out.
            if (!open.empty() && open.back() == name && EndTagOptional(name)) open.pop_back();
            open.push_back(name);
            continue;
        }
        while (!open.empty() && open.back() != name && EndTagOptional(open.back())) open.pop_back();
        if (open.empty() || open.back() != name) {
            problems.push_back(at(start) + "</" + name + "> closes " +
                               (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
            auto match = std::find(open.rbegin(), open.rend(), name);
            // If the name is deeper in the stack, it and everything above it are dropped, so that
            // one fault does not make every later end tag mismatch as well. If the name is not
            // open at all, the stack stays as it is.
            if (match != open.rend()) open.erase(std::next(match).base(), open.end());
        } else {
            open.pop_back();
        }
    }
    // Elements still open are reported in the order they were opened. The ones whose end tag is
    // optional are not reported.
    for (const std::string& name : open)
        if (!EndTagOptional(name)) problems.push_back("<" + name + "> never closed");
    if (!bodyHasText) problems.push_back("empty page: the body holds no text");
    return problems;
}

std::vector<std::string> CheckPages(const fs::path& folder) {
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only the extension ".htm" is matched, compared exactly.
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        // generic_string uses '/' separators, so the prefixes read the same on every platform.
        std::string name = entry.path().lexically_relative(folder).generic_string();
        for (const std::string& problem : PageProblems(ReadFile(entry.path())))
            problems.push_back(name + ": " + problem);
    }
    // Sorting makes the result independent of the order in which the directory is iterated.
    std::sort(problems.begin(), problems.end());
    return problems;
}

std::vector<std::string> CheckTextIndex(const fs::path& file, const std::string& separator,
                                        bool withGedcomId) {
    const std::string& s = separator;
    // With the GEDCOM columns the header has 9 fields and 8 separators; without them it has 7
    // fields and 6 separators.
    std::string header = withGedcomId ? "Original Gedcom File" + s + "GedCom ID" + s : "";
    header += "URL" + s + "Surname" + s + "Given Name" + s + "Birth Date" + s + "Birth Place" + s +
              "Death Date" + s + "Death Place";
    std::vector<std::string> problems;
    // A missing file gives this single problem and nothing else.
    if (!fs::is_regular_file(file)) return {file.filename().string() + ": no such file"};
    const std::string text = ReadFile(file);
    if (!text.empty() && text.back() != '\n') problems.push_back("last line has no line end");
    // Separators between fields; a field that starts with a double quote (a place) runs to
    // the next double quote that a separator or the line end follows, and may hold either.
    auto count = [&](std::string_view line) {
        // Counts the separators that split fields. With separator ",", the line a,"X, Y",b gives
        // 2: the quote at index 2 closes at index 7 because a separator follows it, so the search
        // resumes at index 8. If no such closing quote exists, the quote has no effect.
        std::size_t n = 0;
        std::size_t at = 0;
        while (true) {
            std::size_t from = at;
            if (at < line.size() && line[at] == '"') {
                std::size_t close = at + 1;
                // A quote followed by neither the separator nor the line end belongs to the text,
                // so the search for the closing quote goes on past it.
                while ((close = line.find('"', close)) != std::string_view::npos &&
                       close + 1 != line.size() && line.compare(close + 1, s.size(), s) != 0)
                    ++close;
                if (close != std::string_view::npos) from = close + 1;
            }
            std::size_t next = line.find(s, from);
            if (next == std::string_view::npos) return n;
            ++n;
            at = next + s.size();
        }
    };
    // The header holds no quotes, so its count is simply the number of separators it contains.
    const std::size_t wanted = count(header);
    std::size_t lineNumber = 0;
    // Nothing follows the last line feed, so no empty last line is checked. A carriage return
    // stays part of the line and makes it differ from the header.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        ++lineNumber;
        if (lineNumber == 1 && line != header) {
            problems.push_back("line 1 is not the header: " + std::string(line));
        } else if (std::size_t n = count(line); n != wanted) {
            problems.push_back("line " + std::to_string(lineNumber) + " has " + std::to_string(n) +
                               " separators, not " + std::to_string(wanted) + ": " +
                               std::string(line));
        }
        start = end + 1;
    }
    // An empty file has no lines at all.
    if (lineNumber == 0) problems.push_back("no header line");
    return problems;
}

// Visits every "<", end tags and comments included. For example, "</A>" has an empty name and is
// never wanted. The attributes of each are read up to ">", and a value is kept only when both the
// tag and the attribute name match.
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
            // A byte that cannot start a name, such as '/', is skipped on its own.
            if (name.empty()) {
                ++i;
                continue;
            }
            while (i < page.size() && std::isspace(static_cast<unsigned char>(page[i]))) ++i;
            // An attribute without "=" has no value. The byte at i is read again as the start of
            // the next attribute, or as the ">" that ends the tag.
            if (i >= page.size() || page[i] != '=') continue;
            ++i;
            while (i < page.size() && std::isspace(static_cast<unsigned char>(page[i]))) ++i;
            std::string value;
            if (i < page.size() && (page[i] == '"' || page[i] == '\'')) {
                char quote = page[i++];
                std::size_t end = page.find(quote, i);
                // An unclosed quote makes the value run to the end of the page.
                if (end == std::string::npos) end = page.size();
                value = page.substr(i, end - i);
                i = std::min(end + 1, page.size());
            } else {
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
    // Anchor sets are cached per normalized path. The returned references stay valid, because
    // inserting into a std::map moves no existing node.
    std::map<fs::path, std::set<std::string>> anchors;
    auto anchorsOf = [&](const fs::path& page) -> const std::set<std::string>& {
        auto found = anchors.find(page);
        if (found != anchors.end()) return found->second;
        std::string text = ReadFile(page);
        std::set<std::string> names;
        for (const std::string& name : AttributeValues(text, "A", "NAME")) names.insert(name);
        // Only IDs on these tags count as anchors.
        for (const char* tag : {"A", "H1", "H2", "H3", "H4", "P", "DIV", "TABLE", "TR", "TD"})
            for (const std::string& id : AttributeValues(text, tag, "ID")) names.insert(id);
        return anchors.emplace(page, std::move(names)).first->second;
    };

    fs::path root = fs::absolute(folder).lexically_normal();
    // A folder given with a trailing separator has an empty filename; the parent is its own name,
    // so that lexically_relative starts inside the site.
    if (root.filename().empty()) root = root.parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        ++check.pages;
        const fs::path page = entry.path().lexically_normal();
        std::string text = ReadFile(page);
        for (const std::string& link : AttributeValues(text, "A", "HREF")) {
            // External links are not counted as links.
            if (IsExternal(link)) continue;
            ++check.links;
            std::size_t hash = link.find('#');
            std::string file = link.substr(0, hash);
            std::string fragment = hash == std::string::npos ? "" : link.substr(hash + 1);
            // With "#top" the file part is empty, so the target is the page itself. Other links
            // are resolved against the page's own folder.
            fs::path target = file.empty() ? page : (page.parent_path() / file).lexically_normal();
            std::string where = page.lexically_relative(root).string() + ": " + link + ": ";
            fs::path inSite = target.lexically_relative(root);
            // The target leaves the site when its path relative to the root is empty or starts
            // with "..". An example is "../x.htm" from a page at the root.
            if (inSite.empty() || *inSite.begin() == "..") {
                check.problems.push_back(where + "leaves the site");
                continue;
            }
            if (!fs::is_regular_file(target)) {
                check.problems.push_back(where + "no such page");
                continue;
            }
            // Fragments are counted only for links whose target page exists.
            if (fragment.empty()) continue;
            ++check.fragments;
            if (anchorsOf(target).count(fragment) == 0)
                check.problems.push_back(where + "no anchor \"" + fragment + "\" there");
        }
    }
    // Sorting keeps the report stable however the directory is walked.
    std::sort(check.problems.begin(), check.problems.end());
    return check;
}

}  // namespace tavorin::test
