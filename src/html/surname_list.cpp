/*
 * Builds the surnames page. ViewGroups resolves each surname group to its first individual's
 * surname, group letter, sort position and count. StartsLetter and LettersLine decide where a
 * letter heading and a letter link fall. WriteSurnameList then writes the head, the letters line,
 * each group linked into the index block that holds its first row, the letters line again,
 * navigation links and the footer, and closes the stream. Group order is taken as it stands in
 * context.surnameGroups, so a letter gets a second heading whenever its groups are not adjacent.
 */
#include "html/surname_list.h"

#include <string>
#include <vector>

#include "gedcom/family_tree.h"
#include "html/export_context.h"
#include "html/page_frame.h"
#include "html/search_page.h"
#include "pages/page_file_names.h"
#include "pages/path_separator.h"
#include "services/markup_sanitizer.h"
#include "services/page_text_escapes.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

// A letter comes from a stored surname: it names the anchor and is the text of the link.
void AppendLetterLink(std::string_view letter, std::string& text) {
    // The same letter is escaped two ways: as attribute text for the fragment, and as sanitized
    // markup for the text the reader sees.
    text += "<A HREF=\"#";
    AppendAttributeText(letter, text);
    text += "\">";
    AppendSanitizedMarkup(letter, text);
    text += "</A>";
}

void WriteLetterHeading(std::ostream& stream, std::string_view letter) {
    // The heading is built in a string and written to the stream in one piece; its NAME is the
    // anchor that AppendLetterLink's fragment points at.
    std::string heading = "<H2><A NAME=\"";
    AppendAttributeText(letter, heading);
    heading += "\">";
    AppendSanitizedMarkup(letter, heading);
    heading += "</A></H2>\n";
    stream << heading;
}

// surname points into the tree's Individual, so a view is valid only while the tree is; letter is
// the group letter, and firstPosition is the first individual's sort position.
struct GroupView {
    const std::string* surname;
    std::string letter;
    std::uint64_t firstPosition;
    std::uint64_t count;
};

// The group letter of each surname group, with what the page needs of its first individual.
std::vector<GroupView> ViewGroups(ExportContext& context) {
    std::vector<GroupView> groups;
    groups.reserve(context.surnameGroups.size());
    // initial receives each surname's initial letter through the sink before GroupLetterOf maps it
    // to its group letter.
    std::string initial;
    TemplateStringSetter initialSink(initial);
    for (const SurnameGroup& group : context.surnameGroups) {
        // Dereferenced without a check: every group's firstRecord must name an individual in the
        // tree.
        const Individual& first = *context.tree.GetIndividual(group.firstRecord);
        context.windowManager.GetInitialLetter(first.surname(), initialSink);
        groups.push_back(GroupView{&first.surname(),
                                   std::string(context.letterGroups.GroupLetterOf(initial)),
                                   first.sortPosition(), group.count});
    }
    return groups;
}

// A letter heading (and link) is due before group i when it has a surname and either the
// group before has none or a different letter.
bool StartsLetter(const std::vector<GroupView>& groups, std::size_t i) {
    // Groups with an empty (unknown) surname never get a heading or a letter link.
    if (groups[i].surname->empty()) {
        return false;
    }
    // Example: letters A, A, B give headings before groups 0 and 2; an empty surname between two A
    // groups makes the second A start its letter again.
    return i == 0 || groups[i - 1].surname->empty() || groups[i - 1].letter != groups[i].letter;
}

std::string LettersLine(const std::vector<GroupView>& groups) {
    std::string line = "<HR>Surnames beginning with ";
    // Puts ", " only between links; with no named surnames, the line is just the text and the two
    // rules.
    bool anyLink = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (StartsLetter(groups, i)) {
            if (anyLink) {
                line += ", ";
            }
            AppendLetterLink(groups[i].letter, line);
            anyLink = true;
        }
    }
    line += "<HR>";
    return line;
}

}  // namespace

void WriteSurnameList(ExportContext& context) {
    const ExportOptions& options = context.options;
    oHtmlStrm& page = context.mainStream;
    const std::vector<GroupView> groups = ViewGroups(context);
    // The index is cut into blocks of this many rows; it must not be 0, since it is used as a
    // modulus below.
    const std::uint64_t blockSize =
        static_cast<std::uint64_t>(context.settings.layout.indexBlockSize);

    page.SetFileName(context.outputFolder + "surnames.htm");
    WritePageHead(page, "List of Surnames", options.IncludeStyleSheetRef, options.StyleSheetName,
                  true, options.BundledStyle);
    page << "<H1 ALIGN=CENTER>LIST OF SURNAMES</H1>\n";
    std::string banner;
    TemplateStringSetter bannerSink(banner);
    context.windowManager.GetCreatedBanner(bannerSink);
    page << banner;

    // Built once and written twice, above and below the list.
    const std::string letters = LettersLine(groups);
    page << letters << "<BR>\n";

    std::string link;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const GroupView& group = groups[i];
        // Only the first group's heading is written here; every later heading is written after the
        // group before it, in place of the comma.
        if (i == 0 && StartsLetter(groups, i)) {
            WriteLetterHeading(page, group.letter);
        }
        link.assign("<A HREF=\"");
        const std::size_t address = link.size();
        // Rounds the first position down to the start of its block: with blockSize 100, position
        // 257 links the index file whose first row is 200.
        AppendIndexFileName(context.settings.layout,
                            group.firstPosition - group.firstPosition % blockSize, false, link);
        // Only the file name part, from address on, has its separators turned into slashes.
        SeparatorsToSlashes(link, address);
        // The fragment is the anchor name the index gives the surname's first row.
        link += '#';
        if (group.surname->empty()) {
            // Empty surnames link to the fixed anchor (UNKNOWN_SURNAME).
            link += "(UNKNOWN_SURNAME)\">(Unknown Surname)";
        } else {
            AppendAttributeText(*group.surname, link);
            link += "\">";
            AppendSanitizedMarkup(*group.surname, link);
        }
        page << link << "</A>(" << group.count << ')';
        // Between two groups goes either the next letter heading or a comma, never both; nothing
        // follows the last group.
        if (i + 1 < groups.size()) {
            if (StartsLetter(groups, i + 1)) {
                WriteLetterHeading(page, groups[i + 1].letter);
            } else {
                page << ", ";
            }
        }
    }

    page << "<BR><BR>" << letters << "<BR>\n";
    // The index link targets the first block, position 0.
    link = IndexFileName(context.settings.layout, 0, false);
    SeparatorsToSlashes(link);
    page << "<DIV>\n<A HREF=\"" << link << "\">Index of People</A><BR>\n";
    if (options.SearchPage) {
        page << "<A HREF=\"" << kSearchPageName << "\">Search for a Person</A><BR>\n";
    }
    // The home page and e-mail lines appear only when those options are set; the e-mail line uses
    // the mailto prefix and the address already encoded in the context.
    if (!options.HomePage.empty()) {
        page << "Go to <A HREF=\"" << options.HomePage << "\">Home Page</A><BR>\n";
    }
    if (!options.EMailAddress.empty()) {
        page << "For further information email: <A HREF=\"" << context.encodedMailto
             << context.encodedEMail << "\">" << context.encodedEMail << "</A><BR>\n";
    }
    // The footer goes inside the DIV; Close then ends the page on the main stream.
    WriteFooter(page, context.windowManager);
    page << "</DIV>";
    page.Close();
}

}  // namespace tavorin
