/*
 * Each Write call first checks that the chart has something to show, then resets the per-chart
 * state in Begin, writes the heading and "<PRE>", recurses through DrawAncestor or DrawDescendant,
 * and closes with AppendEnd. All output is gathered in text_ and written to the stream once it
 * passes kFlushSize, and again at the end of each chart. path_ holds the records from the charted
 * person to the line being drawn. name_ is reused scratch space for each name.
 */
#include "html/charts.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "events/event_kind.h"
#include "gedcom/family.h"
#include "gedcom/family_tree.h"
#include "gedcom/individual.h"
#include "html/site_privacy.h"
#include "pages/links.h"
#include "services/markup_sanitizer.h"
#include "settings/export_settings.h"

namespace tavorin {

namespace {

// This is checked only after whole lines, so text_ may pass this size by up to one line before it
// is written.
constexpr std::size_t kFlushSize = 64 * 1024;

// Pedigree values 1 to 3 get a label. Any other value, including the 0 passed for the charted
// person, gives none.
std::string_view AncestorLabel(int pedigree) {
    switch (pedigree) {
        case 1:
            return " [Adoptive]";
        case 2:
            return " [Fostering]";
        case 3:
            return " [Sealing]";
        default:
            return {};
    }
}

// Formats into a stack buffer so that no temporary string is made; for a 32-bit int the longest
// text, -2147483648, takes 11 of the 16 bytes.
void AppendDecimal(int value, std::string& text) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

}  // namespace

ChartWriter::ChartWriter(const FamilyTree& tree, const ExportSettings& settings)
    : ChartWriter(tree, settings, SitePrivacy::ShowEveryone()) {}

bool ChartWriter::OnPath(std::int64_t record) const {
    return std::find(path_.begin(), path_.end(), record) != path_.end();
}

void ChartWriter::AppendLink(std::int64_t record, const Individual& individual) {
    // A hidden person gets the placeholder and no link, so neither the name nor the record number
    // reaches the page.
    if (privacy_.HidesPerson(record)) {
        text_ += kLivingPlaceholder;
        return;
    }
    name_.clear();
    individual.AppendFullName(name_);
    AppendPersonLink(settings_.layout, individual.sortPosition(), record, name_, text_);
}

void ChartWriter::AppendBoldName(const Individual& individual) {
    name_.clear();
    individual.AppendFullName(name_);
    text_ += "<B>";
    AppendSanitizedMarkup(name_, text_);
    text_ += "</B>\n";
}

void ChartWriter::AppendHeading(std::string_view title, std::int64_t record,
                                const Individual& individual) {
    // name_ starts as the title and the full name is appended to it, e.g. "Ancestors of " followed
    // by the name.
    name_.assign(title);
    individual.AppendFullName(name_);
    if (separate_) {
        AppendPersonHeading(record, name_, text_);
    } else {
        text_ += "<H2>";
        AppendSanitizedMarkup(name_, text_);
        text_ += "</H2>\n";
    }
    text_ += "<PRE>\n";
}

void ChartWriter::AppendEnd() {
    text_ += "</PRE><BR>\n";
    if (separate_) {
        text_ += "<HR>\n";
    }
    // Flushing here leaves text_ empty between charts, so no text of one chart is written to the
    // stream of the next.
    Flush();
}

void ChartWriter::FlushIfLarge() {
    if (text_.size() >= kFlushSize) {
        Flush();
    }
}

void ChartWriter::Flush() {
    stream_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

void ChartWriter::Begin(std::string_view indent, int generations, std::ostream& stream,
                        bool separate) {
    stream_ = &stream;
    // indent_ only views the caller's text; it is read only while the Write call that passed it
    // runs.
    indent_ = indent;
    generations_ = generations;
    separate_ = separate;
    text_.clear();
    path_.clear();
}

bool ChartWriter::WriteAncestorChart(std::string_view indent, std::int64_t record, int generations,
                                     std::ostream& stream, bool separate) {
    const Individual* individual = tree_.GetIndividual(record);
    // Only the first parent link is checked; a link whose family is -1 counts as having no
    // parents.
    if (generations < 1 || individual == nullptr || individual->parentFamilies().empty() ||
        individual->parentFamilies().front().family == -1) {
        return false;
    }
    Begin(indent, generations, stream, separate);
    fatherSteps_.clear();
    AppendHeading("Ancestors of ", record, *individual);
    DrawAncestor(record, 0, 0);
    AppendEnd();
    return true;
}

// Draws the father's branch above the individual's own line and the mother's below it.
// fatherSteps_[k] tells whether the individual at depth k is a father; the strokes of a line
// join the steps where the path turns from father to mother or back.
void ChartWriter::DrawAncestor(std::int64_t record, int depth, int labelType) {
    const Individual& individual = *tree_.GetIndividual(record);
    path_.push_back(record);
    const Family* parents = nullptr;
    int parentsPedigree = 0;
    // Parents are looked up only above the last generation. With generations 3, depths 0 and 1
    // fetch parents and depth 2 is drawn without them.
    if (!individual.parentFamilies().empty() && depth < generations_ - 1) {
        const ParentFamilyLink& link = individual.parentFamilies().front();
        parents = tree_.GetFamily(link.family);
        parentsPedigree = link.pedigree;
    }
    const auto drawParent = [&](std::int64_t parent, unsigned char isFather) {
        if (tree_.GetIndividual(parent) == nullptr || OnPath(parent)) {
            return;
        }
        // Resizing to depth + 2 drops the steps left by deeper branches drawn earlier, so entries
        // 1 to depth + 1 describe exactly the path to this parent.
        fatherSteps_.resize(static_cast<std::size_t>(depth) + 2);
        fatherSteps_[static_cast<std::size_t>(depth) + 1] = isFather;
        // Both parents carry the pedigree of the one link that made them parents, so they get the
        // same label.
        DrawAncestor(parent, depth + 1, parentsPedigree);
    };
    if (parents != nullptr) {
        drawParent(parents->husband(), 1);
    }

    if (depth > 0) {
        // A column shows "| " where the path switches between father and mother. For a father's
        // mother at depth 2, fatherSteps_[1] is 1 and [2] is 0, so column 1 carries the stroke
        // joining the father above to the charted person below. For a father's father both are 1
        // and the column stays blank.
        for (int step = 1; step < depth; ++step) {
            text_ += indent_;
            text_ += fatherSteps_[static_cast<std::size_t>(step)] !=
                             fatherSteps_[static_cast<std::size_t>(step) + 1]
                         ? "| "
                         : "  ";
        }
        text_ += indent_;
        // A father's line ends in "/-" and a mother's in "\-", both pointing toward the child
        // drawn between them.
        text_ += fatherSteps_[static_cast<std::size_t>(depth)] != 0 ? "/-" : "\\-";
        AppendLink(record, individual);
        text_ += AncestorLabel(labelType);
        text_ += '\n';
    } else if (separate_) {
        AppendLink(record, individual);
        text_ += '\n';
    } else {
        AppendBoldName(individual);
    }
    FlushIfLarge();

    if (parents != nullptr) {
        drawParent(parents->wife(), 0);
    }
    // Leaving the path once both branches are drawn lets the same ancestor appear again in another
    // branch; only a loop back into the own line is cut.
    path_.pop_back();
}

bool ChartWriter::WriteDescendantChart(std::string_view indent, std::int64_t record,
                                       int generations, std::ostream& stream, bool separate,
                                       std::string_view childLabel) {
    const Individual* individual = tree_.GetIndividual(record);
    // Only the presence of a spouse family link is checked, so the chart may show just the person
    // when every linked family is missing.
    if (generations < 1 || individual == nullptr || individual->spouseFamilies().empty()) {
        return false;
    }
    Begin(indent, generations, stream, separate);
    AppendHeading("Descendants of ", record, *individual);
    DrawDescendant(record, 0, childLabel);
    AppendEnd();
    return true;
}

void ChartWriter::AppendMarriages(const Family& family) {
    if (privacy_.HidesFamily(family)) {
        return;
    }
    // Each shown marriage is appended on the partner's line, one after another.
    for (const GenEvent& event : family.events()) {
        if (event.GetKind() == EventKind::Marriage && event.HasDateOrPlace() &&
            event.IsIncludedIn(settings_.events)) {
            text_ += "  <B>";
            text_ += event.GetLabel();
            text_ += ":</B> ";
            event.AppendRendered(", ", false, text_);
        }
    }
}

void ChartWriter::DrawDescendant(std::int64_t record, int depth, std::string_view childLabel) {
    const Individual& individual = *tree_.GetIndividual(record);
    // Each line starts with depth indents and the generation number, depth + 1. On the people page
    // the charted person instead gets "1 " and the bold name, which ends its own line and carries
    // no childLabel.
    if (depth > 0 || separate_) {
        for (int i = 0; i < depth; ++i) {
            text_ += indent_;
        }
        AppendDecimal(depth + 1, text_);
        text_ += ' ';
        AppendLink(record, individual);
        text_ += childLabel;
        text_ += '\n';
    } else {
        text_ += "1 ";
        AppendBoldName(individual);
    }
    path_.push_back(record);
    for (const SpouseFamilyLink& link : individual.spouseFamilies()) {
        const Family* family = tree_.GetFamily(link.family);
        if (family == nullptr) {
            continue;
        }
        // If record is the husband the partner is the wife; in every other case the husband is
        // taken.
        const std::int64_t partner =
            family->husband() == record ? family->wife() : family->husband();
        const Individual* partnerRecord = tree_.GetIndividual(partner);
        if (partnerRecord != nullptr) {
            for (int i = 0; i < depth; ++i) {
                text_ += indent_;
            }
            text_ += "  =";
            AppendLink(partner, *partnerRecord);
            AppendMarriages(*family);
            text_ += '\n';
        } else if (!family->children().empty()) {
            for (int i = 0; i < depth; ++i) {
                text_ += indent_;
            }
            text_ += "  =(Unknown)\n";
        }
        FlushIfLarge();
        // Partners are still listed at the last generation, but their children are not. With
        // generations 2, depth 0 lists children at depth 1, where 1 + 1 >= 2 stops.
        if (depth + 1 >= generations_) {
            continue;
        }
        for (const ChildLink& child : family->children()) {
            if (tree_.GetIndividual(child.child) != nullptr && !OnPath(child.child)) {
                DrawDescendant(child.child, depth + 1, child.pedigreeLabel());
            }
        }
    }
    path_.pop_back();
}

}  // namespace tavorin
