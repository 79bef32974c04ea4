/*
 * Writes the relationship-notes pages. It walks every family slot in index order and skips empty
 * slots, hidden families and families without notes. Each remaining family's section is built in a
 * reused string and written to the page file that its index maps to. Families that map to the same
 * page number as the open page share its stream, split by the context's separator block. A change
 * of page number closes the stream and opens a new file with its own page head.
 */
#include "html/relationship_notes.h"

#include <cstdint>
#include <string>

#include "events/gen_event.h"
#include "gedcom/family_tree.h"
#include "html/export_context.h"
#include "html/html_stream.h"
#include "html/page_frame.h"
#include "pages/links.h"
#include "pages/note_format.h"
#include "pages/page_file_names.h"
#include "services/markup_sanitizer.h"

namespace tavorin {

namespace {

// The name of a partner in the heading, "(Unknown)" for none.
void AppendPartnerName(const Individual* partner, std::string& text) {
    if (partner != nullptr) {
        partner->AppendFullName(text);
    } else {
        text += "(Unknown)";
    }
}

// Uses `name` as scratch, so the caller must have finished with the heading text before calling. A
// missing partner adds nothing: no "Return to" line and no `<BR>`.
void AppendReturnLink(const PageLayout& layout, std::int64_t record, const Individual* partner,
                      std::string& name, std::string& text) {
    if (partner == nullptr) {
        return;
    }
    name.clear();
    partner->AppendFullName(name);
    text += "Return to ";
    AppendPersonLink(layout, partner->sortPosition(), record, name, text);
    text += "<BR>";
}

}  // namespace

// Families with notes go IndividualsPerFile family indexes to a page, by family index (the
// page names share the people pages' numbering).
void WriteRelationshipNotes(ExportContext& context) {
    const FamilyTree& tree = context.tree;
    const ExportOptions& options = context.options;
    const bool flat = context.settings.layout.flat;
    // Counts slots, not families. A slot can be empty, so GetFamily may return null for any index
    // below the bound.
    const std::uint64_t bound = tree.familySlotCount();
    PhaseProgress progress(context.windowManager, bound);
    oHtmlStrm page;
    bool pageOpen = false;
    std::uint32_t pageNumber = 0;
    std::string path;
    std::string text;
    std::string name;
    for (std::uint64_t index = 0; index < bound; ++index) {
        progress.Report(index);
        const std::int64_t familyIndex = static_cast<std::int64_t>(index);
        const Family* family = tree.GetFamily(familyIndex);
        // The notes of a couple with a partner whose details stay off the site are theirs too.
        if (family == nullptr || context.privacy.HidesFamily(*family) ||
            !family->HasNotes(context.settings.events)) {
            continue;
        }
        // Example: if indexes 3 and 5 map to the open page's number, family 5 follows family 3
        // after a separator, and no second page head is written.
        if (pageOpen && PeoplePageNumber(context.settings.layout, index) == pageNumber) {
            page.write(context.separatorBlock.data(),
                       static_cast<std::streamsize>(context.separatorBlock.size()));
        } else {
            if (pageOpen) {
                page.Close();
            }
            // The path is rebuilt from the output folder for each new page, because
            // AppendRelationshipNotesFileName appends to whatever is already in the string.
            path.assign(context.outputFolder);
            AppendRelationshipNotesFileName(context.settings.layout, index, path);
            page.SetFileName(path);
            WritePageHead(page, "Relationship Notes", options.IncludeStyleSheetRef,
                          options.StyleSheetName, flat, options.BundledStyle);
            pageOpen = true;
            pageNumber = PeoplePageNumber(context.settings.layout, index);
        }

        const Individual* husband = tree.GetIndividual(family->husband());
        const Individual* wife = tree.GetIndividual(family->wife());
        // `name` holds the heading only until AppendFamilyHeading has copied it into `text`. After
        // that, AppendReturnLink clears it and reuses it.
        name.assign("Relationship Notes For ");
        AppendPartnerName(husband, name);
        name += " and ";
        AppendPartnerName(wife, name);
        text.clear();
        AppendFamilyHeading(familyIndex, name, text);
        // The family's own note comes first. Each included event that has a note follows under its
        // sanitized label.
        if (!family->note().IsEmpty()) {
            AppendHtml(context.settings.notes, family->note().GetNote(), text);
        }
        for (const GenEvent& event : family->events()) {
            if (event.IsIncludedIn(context.settings.events) && event.HasNote()) {
                text += "<H2>";
                AppendSanitizedMarkup(event.GetLabel(), text);
                text += " Notes</H2>";
                AppendHtml(context.settings.notes, event.GetNote().GetNote(), text);
            }
        }
        text += "<DIV><HR>\n";
        AppendReturnLink(context.settings.layout, family->husband(), husband, name, text);
        AppendReturnLink(context.settings.layout, family->wife(), wife, name, text);
        text += "</DIV>";
        page.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // The last open page is closed here. If no family had notes, no page was ever opened and no
    // file is written.
    if (pageOpen) {
        page.Close();
    }
}

}  // namespace tavorin
