/*
 * Builds an individual's entry for the people page and its part of the notes page in two string
 * buffers, then writes each to its stream. WriteEntry drives a fixed order: heading, parents,
 * events, partnerships with children, the notes link, then charts. The sections share one lazily
 * opened bulleted list through listOpen_. OpenList opens it for whichever section writes first,
 * and CloseList ends it only if it was opened. Charts placed on the people page go straight to the
 * main stream, so the buffered text is flushed before them to keep the page in order. Privacy is
 * checked per person and per family as each part is written.
 */
#include "html/individual_entry.h"

#include <ostream>

#include "events/gen_event.h"
#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "gedcom/pedigree.h"
#include "html/site_privacy.h"
#include "pages/links.h"
#include "pages/note_format.h"
#include "services/markup_sanitizer.h"
#include "settings/export_settings.h"

namespace tavorin {

namespace {

// The label of a parent line after the pedigree of the link to the parents' family.
std::string_view ParentLabel(int pedigree) {
    // Pedigrees other than adopted, foster and sealing get no label.
    switch (pedigree) {
        case kPedigreeAdopted:
            return " [Adoptive]";
        case kPedigreeFoster:
            return " [Foster]";
        case kPedigreeSealing:
            return " [Sealing]";
        default:
            return {};
    }
}

// Passed to AppendRendered for the events' lines and for the children's birth lines.
constexpr std::string_view kSeparator = ", ";

}  // namespace

// Delegates with the privacy that shows everyone, so both constructors share one path.
EntryWriter::EntryWriter(const FamilyTree& tree, const ExportSettings& settings,
                         const EntryOptions& options)
    : EntryWriter(tree, settings, options, SitePrivacy::ShowEveryone()) {}

// The prefetch depths follow the chart generations when a chart is included.
EntryWriter::EntryWriter(const FamilyTree& tree, const ExportSettings& settings,
                         const EntryOptions& options, const SitePrivacy& privacy)
    : tree_(tree),
      settings_(settings),
      options_(options),
      privacy_(privacy),
      charts_(tree, settings, privacy),
      // The parents, partners and children are visited even without charts.
      prefetch_(tree, options.includeAncestorChart ? options.ancestorGenerations : 2,
                options.includeDescendentChart ? options.descendentGenerations : 2) {}

// The privacy check comes before the note scan, so a hidden person's notes are never examined.
bool EntryWriter::HasNotes(const Individual& individual, std::int64_t record) const {
    return options_.includeNotes && !privacy_.HidesDetails(record) &&
           individual.HasNotes(settings_.events);
}

// Repeated calls do nothing, so only the first section with something to show opens the list.
void EntryWriter::OpenList() {
    if (!listOpen_) {
        main_ += "<UL>\n";
        listOpen_ = true;
    }
}

// Writes the closing only when a list is open, so a section that wrote nothing leaves no empty
// list behind; the next section then opens a fresh list.
void EntryWriter::CloseList(std::string_view closing) {
    if (listOpen_) {
        main_ += closing;
        listOpen_ = false;
    }
}

// Uses otherName_ so that the entry person's name in name_ survives for the titles written later.
void EntryWriter::AppendLink(std::int64_t record, const Individual& individual) {
    if (privacy_.HidesPerson(record)) {
        main_ += kLivingPlaceholder;
        return;
    }
    otherName_.clear();
    individual.AppendFullName(otherName_);
    AppendPersonLink(settings_.layout, individual.sortPosition(), record, otherName_, main_);
}

// Clearing after the write lets text appended later follow whatever was written to the stream
// directly, such as a chart.
void EntryWriter::FlushMain(std::ostream& stream) {
    if (!main_.empty()) {
        stream.write(main_.data(), static_cast<std::streamsize>(main_.size()));
        main_.clear();
    }
}

void EntryWriter::WriteEntry(const EntryStreams& streams, const Individual& individual,
                             std::int64_t record) {
    // The writer is reused across entries, so every buffer and the list flag are reset first.
    main_.clear();
    notes_.clear();
    listOpen_ = false;
    name_.clear();
    individual.AppendFullName(name_);
    // Decided once, since the notes heading, the own note and the notes link all depend on it.
    const bool hasNotes = HasNotes(individual, record);

    AppendPersonHeading(record, name_, main_);
    if (hasNotes) {
        title_.assign("Notes for ");
        title_ += name_;
        AppendPersonHeading(record, title_, notes_);
    }
    WriteParents(individual);
    if (hasNotes && !individual.note().IsEmpty()) {
        AppendHtml(settings_.notes, individual.note().GetNote(), notes_);
    }
    WriteEvents(individual, record);
    // Parents and events share one list; closing here separates it from the partnerships' list.
    CloseList("</UL><BR>\n");
    WritePartnerships(individual, record);
    CloseList("</UL><BR>\n");
    // The notes link gets a list of its own, which the links to chart pages then join.
    if (hasNotes) {
        OpenList();
        main_ += "<LI>";
        title_.assign("Notes for ");
        title_ += name_;
        AppendNotesLink(settings_.layout, individual.sortPosition(), record, title_, main_);
        main_ += "</LI>\n";
    }
    WriteCharts(streams, individual, record);
    CloseList("</UL>\n");
    // Whatever is still buffered follows any chart already written to the main stream.
    FlushMain(streams.main);
    // Nothing is written to the notes stream when no notes text was gathered.
    if (!notes_.empty()) {
        streams.notes.write(notes_.data(), static_cast<std::streamsize>(notes_.size()));
    }
}

// A parent who came through the first family link is not repeated by a later adoptive link;
// every other link writes its parents with its own label.
void EntryWriter::WriteParents(const Individual& individual) {
    // first is cleared only after a family that exists, so the first found family supplies
    // firstFather and firstMother. A birth link with father 12 and mother 13, then an adopted link
    // with father 12 and mother 40, writes father 12 and mother 13, then only "Mother [Adoptive]"
    // 40.
    bool first = true;
    std::int64_t firstFather = -1;
    std::int64_t firstMother = -1;
    for (const ParentFamilyLink& link : individual.parentFamilies()) {
        const Family* family = tree_.GetFamily(link.family);
        if (family == nullptr) {
            continue;
        }
        const std::string_view label = ParentLabel(link.pedigree);
        const auto writeParent = [&](std::int64_t parent, std::int64_t firstParent,
                                     std::string_view role) {
            const Individual* person = tree_.GetIndividual(parent);
            if (person == nullptr ||
                (link.pedigree == kPedigreeAdopted && !first && parent == firstParent)) {
                return;
            }
            // The list opens only when a parent is actually written.
            OpenList();
            main_ += "<LI><B> ";
            main_ += role;
            main_ += label;
            main_ += ":</B> ";
            AppendLink(parent, *person);
            main_ += "</LI>\n";
        };
        if (first) {
            firstFather = family->husband();
            firstMother = family->wife();
        }
        writeParent(family->husband(), firstFather, "Father");
        writeParent(family->wife(), firstMother, "Mother");
        first = false;
    }
}

// Each noted event gets its own labelled section on the notes page, in event order.
void EntryWriter::AppendEventNotes(const GenEvent& event) {
    notes_ += "<H2>";
    AppendSanitizedMarkup(event.GetLabel(), notes_);
    notes_ += " Notes</H2>";
    AppendHtml(settings_.notes, event.GetNote().GetNote(), notes_);
}

// Every event opens the list, also one that is not shown.
void EntryWriter::WriteEvents(const Individual& individual, std::int64_t record) {
    // With hidden details there are no events, and this section opens no list.
    if (privacy_.HidesDetails(record)) {
        return;
    }
    for (const GenEvent& event : individual.events()) {
        OpenList();
        if (!event.IsIncludedIn(settings_.events)) {
            continue;
        }
        main_ += "<LI><B>";
        AppendSanitizedMarkup(event.GetLabel(), main_);
        main_ += ":</B> ";
        event.AppendRendered(kSeparator, true, main_);
        main_ += "</LI>\n";
        // Only shown events have their notes written, in the same order as their lines.
        if (options_.includeNotes && event.HasNote()) {
            AppendEventNotes(event);
        }
    }
}

void EntryWriter::WritePartnerships(const Individual& individual, std::int64_t record) {
    if (individual.spouseFamilies().empty()) {
        return;
    }
    // The list opens as soon as there is any spouse link, even if none of its families is found.
    OpenList();
    for (const SpouseFamilyLink& link : individual.spouseFamilies()) {
        const Family* family = tree_.GetFamily(link.family);
        if (family == nullptr) {
            continue;
        }
        // The other spouse: the wife when this record is the husband, otherwise the husband.
        const std::int64_t partner =
            family->husband() == record ? family->wife() : family->husband();
        // The partner's link follows the partner's own privacy, while the family's events and
        // notes link follow the family's privacy.
        const bool hideFamily = privacy_.HidesFamily(*family);
        if (const Individual* person = tree_.GetIndividual(partner); person != nullptr) {
            main_ += "<LI><B>Partnership with:</B> ";
            AppendLink(partner, *person);
            main_ += "<BR>\n";
            for (const GenEvent& event : family->events()) {
                if (!hideFamily && event.IsIncludedIn(settings_.events)) {
                    main_ += "  <B>";
                    AppendSanitizedMarkup(event.GetLabel(), main_);
                    main_ += ":</B> ";
                    event.AppendRendered(kSeparator, true, main_);
                    main_ += "<BR>\n";
                }
            }
        } else if (!family->children().empty()) {
            main_ += "<LI><B>Partnership with:</B> (Unknown)<BR>\n";
        }
        if (options_.includeNotes && !hideFamily && family->HasNotes(settings_.events)) {
            AppendRelationshipNotesLink(settings_.layout, link.family, main_);
            main_ += "<BR>";
        }
        // Children are listed under every found family, whether or not a partner line was written.
        WriteChildren(*family);
    }
}

void EntryWriter::WriteChildren(const Family& family) {
    if (family.children().empty()) {
        return;
    }
    main_ += "<UL>";
    for (const ChildLink& link : family.children()) {
        const Individual* child = tree_.GetIndividual(link.child);
        if (child == nullptr) {
            continue;
        }
        main_ += "<LI><B>Child";
        main_ += link.pedigreeLabel();
        main_ += ":</B> ";
        AppendLink(link.child, *child);
        // A child whose details are hidden gets its link or placeholder, but no birth.
        const GenEvent* birth = privacy_.HidesDetails(link.child)
                                    ? nullptr
                                    : child->events().FindBirth(settings_.events);
        if (birth != nullptr) {
            main_ += "<B> ";
            main_ += birth->GetLabel();
            main_ += ":</B> ";
            birth->AppendRendered(kSeparator, false, main_);
        }
        main_ += "</LI>\n";
    }
    main_ += "</UL>\n";
}

// A chart on the people page follows the closed list; a chart on its own page gets a link
// inside the list, written only when the chart was written.
void EntryWriter::WriteCharts(const EntryStreams& streams, const Individual& individual,
                              std::int64_t record) {
    using AppendChartLink =
        void (*)(const PageLayout&, std::uint64_t, std::int64_t, std::string_view, std::string&);
    const auto writeChart = [&](std::ostream& stream, std::string_view title,
                                AppendChartLink appendLink, const auto& write) {
        // Compares stream objects, not their contents: a chart stream that is main itself puts the
        // chart on the people page.
        const bool separate = &stream != &streams.main;
        // charts_ writes to the stream directly, so the list is closed and the buffered entry
        // written before the chart, to keep the page in order.
        if (!separate) {
            CloseList("</UL><BR>\n");
            FlushMain(streams.main);
        }
        // The chart is written in either case; the link is added only for a separate page that the
        // chart writer reports as written.
        if (write(separate) && separate) {
            OpenList();
            main_ += "<LI>";
            // title_ becomes, for example, "Ancestors of " followed by the display name held in
            // name_.
            title_.assign(title);
            title_ += name_;
            appendLink(settings_.layout, individual.sortPosition(), record, title_, main_);
            main_ += "</LI>\n";
        }
    };
    // Ancestors come before descendants, so their charts and links appear in that order.
    if (options_.includeAncestorChart) {
        writeChart(streams.ancestorChart, "Ancestors of ", AppendAncestorChartLink,
                   [&](bool separate) {
                       return charts_.WriteAncestorChart(options_.ancestorIndent, record,
                                                         options_.ancestorGenerations,
                                                         streams.ancestorChart, separate);
                   });
    }
    if (options_.includeDescendentChart) {
        writeChart(streams.descendantChart, "Descendants of ", AppendDescendentChartLink,
                   [&](bool separate) {
                       return charts_.WriteDescendantChart(options_.descendentIndent, record,
                                                           options_.descendentGenerations,
                                                           streams.descendantChart, separate, {});
                   });
    }
}

}  // namespace tavorin
