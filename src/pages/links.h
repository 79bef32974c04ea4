#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/partition_options.h"

namespace tavorin {

// The HTML pieces that tie pages together: links to a person's entry, charts and notes, to a
// family's relationship notes, and the headings whose anchors those links point to. A person
// link's page comes from the sort position (page_file_names.h) and its anchor from the record
// index. Addresses start with "../" unless `layout` is flat, so they hold from any page
// inside a kind's sub-folder. Link texts, heading texts and name parts come from stored text
// and go through the markup sanitizer (services/markup_sanitizer.h): text without "<" is
// inserted byte for byte. Nothing here reads a program-wide value: export workers may call
// these at once.

// "I" + record index, "F" + family index, in decimal.
std::string PersonAnchor(std::int64_t recordIndex);
std::string FamilyAnchor(std::int64_t familyIndex);

// <A HREF="[../]people/p<code>.htm#I<record>">text</A>, and the same into the ancestor-chart,
// descendant-chart and notes pages.
std::string PersonLink(const PageLayout& layout, std::uint64_t sortPosition,
                       std::int64_t recordIndex, std::string_view text);
std::string AncestorChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                              std::int64_t recordIndex, std::string_view text);
std::string DescendentChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                                std::int64_t recordIndex, std::string_view text);
std::string NotesLink(const PageLayout& layout, std::uint64_t sortPosition,
                      std::int64_t recordIndex, std::string_view text);
// <A HREF="[../]mnotes/m<code>.htm#F<family>">Relationship Notes</A>
std::string RelationshipNotesLink(const PageLayout& layout, std::int64_t familyIndex);

// A person link whose text is the name: "(Unknown Name)" when all three parts are empty,
// else the surname, then ", " + given names when there are any, then " " + suffix when there
// is one.
std::string PersonNameLink(const PageLayout& layout, std::uint64_t sortPosition,
                           std::int64_t recordIndex, std::string_view surname,
                           std::string_view givenNames, std::string_view suffix);
void AppendPersonNameLink(const PageLayout& layout, std::uint64_t sortPosition,
                          std::int64_t recordIndex, std::string_view surname,
                          std::string_view givenNames, std::string_view suffix, std::string& text);

// The text of PersonNameLink alone, appended to `text`.
void AppendPersonNameText(std::string_view surname, std::string_view givenNames,
                          std::string_view suffix, std::string& text);

// The address of a person's entry as seen from a page in the output folder itself (the
// surname list, the search page): the people page's name with "/" between folder and file,
// then "#I" + record index. The page part is the one PersonLink uses.
void AppendPersonAddressFromRoot(const PageLayout& layout, std::uint64_t sortPosition,
                                 std::int64_t recordIndex, std::string& text);

// <H1 ALIGN=CENTER><A NAME="I<record>">text</A></H1><BR>\n, and the same with F<family>.
std::string PersonHeading(std::int64_t recordIndex, std::string_view text);
std::string FamilyHeading(std::int64_t familyIndex, std::string_view text);

// The same pieces appended to `text`, for page writers that reuse one buffer.
void AppendPersonLink(const PageLayout& layout, std::uint64_t sortPosition,
                      std::int64_t recordIndex, std::string_view linkText, std::string& text);
void AppendAncestorChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                             std::int64_t recordIndex, std::string_view linkText,
                             std::string& text);
void AppendDescendentChartLink(const PageLayout& layout, std::uint64_t sortPosition,
                               std::int64_t recordIndex, std::string_view linkText,
                               std::string& text);
void AppendNotesLink(const PageLayout& layout, std::uint64_t sortPosition, std::int64_t recordIndex,
                     std::string_view linkText, std::string& text);
void AppendRelationshipNotesLink(const PageLayout& layout, std::int64_t familyIndex,
                                 std::string& text);
void AppendPersonHeading(std::int64_t recordIndex, std::string_view headingText, std::string& text);
void AppendFamilyHeading(std::int64_t familyIndex, std::string_view headingText, std::string& text);

}  // namespace tavorin
