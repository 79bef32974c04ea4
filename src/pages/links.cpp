#include "pages/links.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "pages/page_file_names.h"
#include "pages/path_separator.h"
#include "services/markup_sanitizer.h"
#include "settings/partition_options.h"

namespace tavorin {

namespace {

using AppendName = void (*)(const PageLayout&, std::uint64_t, std::string&);

// 24 characters hold any int64 with its sign, so to_chars always has room here.
void AppendDecimal(std::int64_t value, std::string& text) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Appends "../" when needed, then `appendName`'s file name as a link address.
void AppendAddress(const PageLayout& layout, AppendName appendName, std::uint64_t position,
                   std::string& text) {
    // In a non-flat layout, pages sit one folder down, so a link climbs one level first.
    if (!layout.flat) {
        text += "../";
    }
    // start marks where the file name begins, so that only the name gets its separators converted.
    const std::size_t start = text.size();
    appendName(layout, position, text);
    SeparatorsToSlashes(text, start);
}

// Every name in a chart or an entry is such a link, tens of millions in a large site: the
// target is put together in a buffer, in fixed-size pieces, and appended in one.
void AppendPersonTarget(const PageLayout& layout, PersonPage page, std::uint64_t sortPosition,
                        std::int64_t recordIndex, std::string& text) {
    // The open tag is copied with "../"; for a flat layout, at backs up 3 characters so the file
    // name overwrites them, leaving just <A HREF=".
    constexpr std::string_view kOpen = "<A HREF=\"../";
    // Room for the open tag, the longest page file name, and 32 more for "#I", up to 20 digits of
    // the record and the closing quote and bracket.
    char target[kOpen.size() + kPageFileNameRoom + 32];
    std::memcpy(target, kOpen.data(), kOpen.size());
    char* at = target + kOpen.size() - (layout.flat ? 3 : 0);
    char* const name = at;
    at = WritePersonPageFileName(layout, page, sortPosition, at);
    // Separators in the name are replaced only where the platform separator is not '/'.
    if constexpr (kPathSeparator != '/') {
        std::replace(name, at, kPathSeparator, '/');
    }
    *at++ = '#';
    *at++ = 'I';
    // to_chars is bounded 2 short of the buffer's end, so the closing quote and bracket always
    // fit.
    at = std::to_chars(at, target + sizeof target - 2, recordIndex).ptr;
    *at++ = '"';
    *at++ = '>';
    // The whole target reaches the caller's string in a single append.
    text.append(target, static_cast<std::size_t>(at - target));
}

void AppendLinkTo(const PageLayout& layout, PersonPage page, std::uint64_t sortPosition,
                  std::int64_t recordIndex, std::string_view linkText, std::string& text) {
    AppendPersonTarget(layout, page, sortPosition, recordIndex, text);
    AppendSanitizedMarkup(linkText, text);
    text += "</A>";
}

std::string LinkTo(const PageLayout& layout, PersonPage page, std::uint64_t sortPosition,
                   std::int64_t recordIndex, std::string_view linkText) {
    std::string text;
    AppendLinkTo(layout, page, sortPosition, recordIndex, linkText, text);
    return text;
}

void AppendHeading(char anchorLetter, std::int64_t index, std::string_view headingText,
                   std::string& text) {
    text += "<H1 ALIGN=CENTER><A NAME=\"";
    text += anchorLetter;
    // The NAME is the letter followed by the index, the same form PersonAnchor and FamilyAnchor
    // return.
    AppendDecimal(index, text);
    text += "\">";
    AppendSanitizedMarkup(headingText, text);
    text += "</A></H1><BR>\n";
}

std::string Heading(char anchorLetter, std::int64_t index, std::string_view headingText) {
    std::string text;
    AppendHeading(anchorLetter, index, headingText, text);
    return text;
}

using AppendPart = void (*)(std::string_view, std::string&);

// Used for plain-text names, where the parts are copied without sanitizing.
void AppendAsIs(std::string_view part, std::string& text) {
    text += part;
}

// "(Unknown Name)" when all three parts are empty, else surname, ", " + given names when there
// are any, " " + suffix when there is one, each part through `appendPart`.
void AppendNameParts(std::string_view surname, std::string_view givenNames,
                     std::string_view suffix, AppendPart appendPart, std::string& text) {
    // Example: "Smith", "John", "Jr" gives "Smith, John Jr"; with only the given name "John", the
    // empty surname appends nothing and the result is ", John".
    if (surname.empty() && givenNames.empty() && suffix.empty()) {
        text += "(Unknown Name)";
        return;
    }
    appendPart(surname, text);
    if (!givenNames.empty()) {
        text += ", ";
        appendPart(givenNames, text);
    }
    if (!suffix.empty()) {
        text += ' ';
        appendPart(suffix, text);
    }
}

}  // namespace

// Matches the anchor that AppendPersonHeading writes and the fragment that person links use.
std::string PersonAnchor(std::int64_t recordIndex) {
    std::string anchor = "I";
    AppendDecimal(recordIndex, anchor);
    return anchor;
}

// Matches the anchor that AppendFamilyHeading writes and the fragment of relationship-notes links.
std::string FamilyAnchor(std::int64_t familyIndex) {
    std::string anchor = "F";
    AppendDecimal(familyIndex, anchor);
    return anchor;
}

std::string PersonLink(const PageLayout& layout, std::uint64_t sortPosition,
                       std::int64_t recordIndex, std::string_view text) {
    return LinkTo(layout, PersonPage::kPeople, sortPosition, recordIndex, text);
}

std::string AncestorChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                              std::int64_t recordIndex, std::string_view text) {
    return LinkTo(layout, PersonPage::kAncestorChart, sortPosition, recordIndex, text);
}

std::string DescendentChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                                std::int64_t recordIndex, std::string_view text) {
    return LinkTo(layout, PersonPage::kDescendentChart, sortPosition, recordIndex, text);
}

std::string NotesLink(const PageLayout& layout, std::uint64_t sortPosition,
                      std::int64_t recordIndex, std::string_view text) {
    return LinkTo(layout, PersonPage::kNotes, sortPosition, recordIndex, text);
}

void AppendRelationshipNotesLink(const PageLayout& layout, std::int64_t familyIndex,
                                 std::string& text) {
    text += "<A HREF=\"";
    // The family index picks the notes file, cast to unsigned for the file-name function, and is
    // also the fragment.
    AppendAddress(layout, AppendRelationshipNotesFileName, static_cast<std::uint64_t>(familyIndex),
                  text);
    text += "#F";
    AppendDecimal(familyIndex, text);
    text += "\">Relationship Notes</A>";
}

std::string RelationshipNotesLink(const PageLayout& layout, std::int64_t familyIndex) {
    std::string text;
    AppendRelationshipNotesLink(layout, familyIndex, text);
    return text;
}

void AppendPersonLink(const PageLayout& layout, std::uint64_t sortPosition,
                      std::int64_t recordIndex, std::string_view linkText, std::string& text) {
    AppendLinkTo(layout, PersonPage::kPeople, sortPosition, recordIndex, linkText, text);
}

void AppendAncestorChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                             std::int64_t recordIndex, std::string_view linkText,
                             std::string& text) {
    AppendLinkTo(layout, PersonPage::kAncestorChart, sortPosition, recordIndex, linkText, text);
}

void AppendDescendentChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                               std::int64_t recordIndex, std::string_view linkText,
                               std::string& text) {
    AppendLinkTo(layout, PersonPage::kDescendentChart, sortPosition, recordIndex, linkText, text);
}

void AppendNotesLink(const PageLayout& layout, std::uint64_t sortPosition, std::int64_t recordIndex,
                     std::string_view linkText, std::string& text) {
    AppendLinkTo(layout, PersonPage::kNotes, sortPosition, recordIndex, linkText, text);
}

void AppendPersonHeading(std::int64_t recordIndex, std::string_view headingText,
                         std::string& text) {
    AppendHeading('I', recordIndex, headingText, text);
}

void AppendFamilyHeading(std::int64_t familyIndex, std::string_view headingText,
                         std::string& text) {
    AppendHeading('F', familyIndex, headingText, text);
}

void AppendPersonNameLink(const PageLayout& layout, std::uint64_t sortPosition,
                          std::int64_t recordIndex, std::string_view surname,
                          std::string_view givenNames, std::string_view suffix, std::string& text) {
    // Same target as a person link, but the text is the assembled name rather than a given string.
    AppendPersonTarget(layout, PersonPage::kPeople, sortPosition, recordIndex, text);
    AppendNameParts(surname, givenNames, suffix, AppendSanitizedMarkup, text);
    text += "</A>";
}

void AppendPersonNameText(std::string_view surname, std::string_view givenNames,
                          std::string_view suffix, std::string& text) {
    AppendNameParts(surname, givenNames, suffix, AppendAsIs, text);
}

// Relative to the output folder: no "../" even in a non-flat layout, unlike AppendPersonTarget,
// and no markup around the address.
void AppendPersonAddressFromRoot(const PageLayout& layout, std::uint64_t sortPosition,
                                 std::int64_t recordIndex, std::string& text) {
    const std::size_t start = text.size();
    AppendPeopleFileName(layout, sortPosition, text);
    SeparatorsToSlashes(text, start);
    text += "#I";
    AppendDecimal(recordIndex, text);
}

std::string PersonNameLink(const PageLayout& layout, std::uint64_t sortPosition,
                           std::int64_t recordIndex, std::string_view surname,
                           std::string_view givenNames, std::string_view suffix) {
    std::string text;
    AppendPersonNameLink(layout, sortPosition, recordIndex, surname, givenNames, suffix, text);
    return text;
}

// The heading's anchor "I<record>" is the one every person link to this entry targets.
std::string PersonHeading(std::int64_t recordIndex, std::string_view text) {
    return Heading('I', recordIndex, text);
}

std::string FamilyHeading(std::int64_t familyIndex, std::string_view text) {
    return Heading('F', familyIndex, text);
}

}  // namespace tavorin
