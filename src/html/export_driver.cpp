#include "html/export_driver.h"

#include <optional>
#include <string>
#include <utility>

#include "gedcom/family_tree.h"
#include "html/export_context.h"
#include "html/index_pages.h"
#include "html/individual_pages.h"
#include "html/relationship_notes.h"
#include "html/search_page.h"
#include "html/site_assets.h"
#include "html/site_style.h"
#include "html/surname_list.h"
#include "html/text_index.h"
#include "pages/page_file_names.h"
#include "services/markup_sanitizer.h"
#include "services/page_text_escapes.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

// Gives every individual its sort position and groups equal surnames: the one pass over the
// individuals, which in sort order lie scattered over memory.
void NumberAndGroup(ExportContext& context) {
    std::uint64_t position = 0;
    const Individual* groupFirst = nullptr;
    for (const std::int64_t record : context.SortedIndividuals()) {
        Individual& individual = *context.tree.GetIndividual(record);
        if (groupFirst == nullptr || groupFirst->surname() != individual.surname()) {
            context.surnameGroups.push_back(SurnameGroup{record, 0});
            groupFirst = &individual;
        }
        ++context.surnameGroups.back().count;
        individual.SetSortPosition(position++);
    }
}

// Feeds every surname's initial to the letter groups, in sort order. The people of one
// surname share its letters, so each surname is fed once.
void LearnInitialLetters(ExportContext& context) {
    std::string letter;
    std::string indexLetter;
    TemplateStringSetter letterSink(letter);
    TemplateStringSetter indexLetterSink(indexLetter);
    for (const SurnameGroup& group : context.surnameGroups) {
        const Individual& first = *context.tree.GetIndividual(group.firstRecord);
        context.windowManager.GetInitialLetters(first.surname(), letterSink, indexLetterSink);
        context.letterGroups.Add(letter, indexLetter);
    }
    context.letterGroups.Finish();
}

// Builds the index pages' letters line: a link to the index block that holds the first
// surname of every letter.
void BuildIndexLettersLine(ExportContext& context) {
    const std::uint64_t blockSize =
        static_cast<std::uint64_t>(context.settings.layout.indexBlockSize);
    std::string letter;
    TemplateStringSetter letterSink(letter);
    std::string previousGroupLetter;
    bool anyLetter = false;
    std::uint64_t groupStart = 0;
    for (const SurnameGroup& group : context.surnameGroups) {
        const std::uint64_t position = groupStart;
        groupStart += group.count;
        const std::string& surname = context.tree.GetIndividual(group.firstRecord)->surname();
        if (surname.empty()) {
            continue;
        }
        context.windowManager.GetInitialLetter(surname, letterSink);
        const std::string_view groupLetter = context.letterGroups.GroupLetterOf(letter);
        if (anyLetter && groupLetter == previousGroupLetter) {
            continue;
        }
        std::string& line = context.indexLettersLine;
        if (!line.empty()) {
            line += ", ";
        }
        line += "<A HREF=\"";
        AppendIndexFileName(context.settings.layout, position - position % blockSize, true, line);
        line += "#xInd";
        AppendAttributeText(groupLetter, line);
        line += "\">";
        AppendSanitizedMarkup(groupLetter, line);
        line += "</A>";
        previousGroupLetter.assign(groupLetter);
        anyLetter = true;
    }
}

}  // namespace

ExportResult WriteSite(FamilyTree& tree, const ExportOptions& options,
                       IWindowManager& windowManager) {
    // Every setting the export reads is copied here, once, on the thread that started it.
    ExportContext context(tree, ExportSettings::Take(options), windowManager);

    NumberAndGroup(context);
    LearnInitialLetters(context);
    windowManager.SetStatusText("Exporting Surnames");
    BuildIndexLettersLine(context);
    if (WritesBundledStyleSheet(options)) {
        context.siteFiles.Commit(context.outputFolder + std::string(kBundledStyleSheetName),
                      BundledStyleSheetText());
    }
    // The name index only reads the tree: it is written beside the pages.
    std::optional<SearchIndexJob> searchIndex;
    if (options.SearchPage) {
        WriteSearchPage(context);
        searchIndex.emplace(context);
    }
    WriteSurnameList(context);

    windowManager.SetStatusText("Exporting Index Files");
    WriteIndexPages(context);

    OpenTextIndex(context);
    windowManager.SetStatusText("Exporting Individuals");
    windowManager.SetProgress(0);
    WriteIndividualPages(context);
    CloseTextIndex(context);

    windowManager.SetStatusText("Exporting Notes");
    windowManager.SetProgress(0);
    if (options.IncludeNotes) {
        WriteRelationshipNotes(context);
    }
    if (searchIndex) {
        searchIndex->Finish();
    }
    context.FinishSite();
    return ExportResult{std::move(context.warnings), context.privacy.LivingCount(),
                        context.siteFiles.Changes()};
}

}  // namespace tavorin
