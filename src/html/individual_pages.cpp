#include "html/individual_pages.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/family_tree.h"
#include "html/entry_pipeline.h"
#include "html/export_context.h"
#include "html/individual_entry.h"
#include "html/page_frame.h"
#include "html/text_index.h"
#include "pages/links.h"
#include "pages/page_file_names.h"
#include "services/page_text_escapes.h"

namespace tavorin {

namespace {

// Below this many individuals the entries are written on this thread alone.
constexpr std::size_t kPipelineFrom = 1024;

void WriteText(std::ostream& stream, std::string_view text) {
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Walks the individuals in sort order, keeping the people page and its companion pages open
// for as long as the individuals belong to the same page number.
class IndividualPagesWriter {
  public:
    explicit IndividualPagesWriter(ExportContext& context)
        : context_(context),
          options_(context.options),
          tree_(context.tree),
          flat_(context.settings.layout.flat),
          perFile_(static_cast<std::uint64_t>(context.settings.layout.individualsPerFile)),
          includeGedcomId_(context.settings.textIndex.includesGedcomId),
          entryOptions_{options_.IncludeNotes,           options_.IncludeAncestorChart,
                        options_.NumAncestorGenerations, context.ancestorIndent,
                        options_.IncludeDescendentChart, options_.NumDescendentGenerations,
                        context.descendentIndent},
          entries_(context.tree, context.settings, entryOptions_, context.privacy),
          streams_{context.mainStream, context.notesStream, context.AncestorChartStream(),
                   context.DescendantChartStream()},
          navigation_(Navigation(context)) {}

    void Write() {
        const std::vector<std::int64_t>& sorted = context_.SortedIndividuals();
        // With a processor to spare, the entries are rendered ahead on other threads while
        // this one writes the files; pages, progress and failures stay here.
        std::unique_ptr<EntryPipeline> pipeline;
        const unsigned workers = ChunkPipeline::WorkersForThisMachine();
        if (workers > 0 && sorted.size() >= kPipelineFrom) {
            pipeline = std::make_unique<EntryPipeline>(
                tree_, sorted, context_.settings, context_.privacy, entryOptions_,
                options_.SeparateAncestorChart, options_.SeparateDescendentChart, workers);
        }
        pipeline_ = pipeline.get();
        PhaseProgress progress(context_.windowManager, sorted.size());
        for (std::size_t counter = 0; counter < sorted.size(); ++counter) {
            progress.Report(counter);
            WriteIndividual(counter);
        }
        if (pageOpen_) {
            ClosePages();
        }
    }

  private:
    // The links after every entry: the surname list, the home page, the e-mail address.
    static std::string Navigation(const ExportContext& context) {
        std::string text = "<DIV><HR>\n";
        context.AppendSiteLinks(text);
        text += "<HR>\n</DIV>\n";
        return text;
    }

    void WriteIndividual(std::size_t counter) {
        const std::int64_t record = context_.SortedIndividuals()[counter];
        const Individual& individual = *tree_.GetIndividual(record);
        const std::uint64_t position = individual.sortPosition();
        const std::uint32_t page = PeoplePageNumber(context_.settings.layout, position);
        if (!pageOpen_ || page != pageNumber_) {
            if (pageOpen_) {
                ClosePages();
            }
            OpenPages(counter, position, page);
        } else if (position != 0) {
            WriteSeparators();
        }

        WriteTextIndexRow(context_.textIndexStream, context_.settings, individual, pageName_,
                          record, context_.privacy.HidesDetails(record), line_);
        if (includeGedcomId_) {
            // The file name and identifier come from outside: no "--" in them may end the
            // comment.
            line_.assign("<!-- ORIGINAL GEDCOM FILE: \"");
            AppendCommentText(individual.sourceFile(), line_);
            line_ += "\"; GEDCOM ID: ";
            AppendCommentText(individual.gedcomId(), line_);
            line_ += " -->\n";
            WriteText(context_.mainStream, line_);
        }
        if (pipeline_ != nullptr) {
            WriteRendered(pipeline_->Take(counter));
        } else {
            entries_.Ahead(context_.SortedIndividuals(), counter);
            entries_.WriteEntry(streams_, individual, record);
        }
        WriteText(context_.mainStream, navigation_);
        if (entries_.HasNotes(individual, record)) {
            line_.assign("<DIV>Return to ");
            name_.clear();
            individual.AppendFullName(name_);
            AppendPersonLink(context_.settings.layout, position, record, name_, line_);
            line_ += "</DIV>\n";
            WriteText(context_.notesStream, line_);
        }
    }

    void WriteRendered(const RenderedEntry& entry) {
        std::ostream* const targets[RenderedEntry::kPartCount] = {
            &streams_.main, &streams_.notes, &streams_.ancestorChart, &streams_.descendantChart};
        for (int part = 0; part < RenderedEntry::kPartCount; ++part) {
            if (entry.written[part]) {
                WriteText(*targets[part], entry.text[part]);
            }
        }
    }

    // Opens the people page of `page` and its companions, titled after the first and the last
    // individual they will hold.
    void OpenPages(std::size_t counter, std::uint64_t position, std::uint32_t page) {
        pageNumber_ = page;
        pageOpen_ = true;
        pageName_.clear();
        AppendPeopleFileName(context_.settings.layout, position, pageName_);

        const std::vector<std::int64_t>& sorted = context_.SortedIndividuals();
        title_.clear();
        tree_.GetIndividual(sorted[counter])->AppendFullName(title_);
        if (perFile_ > 1) {
            const std::size_t last =
                std::min<std::uint64_t>(counter + perFile_ - 1, sorted.size() - 1);
            title_ += " - ";
            tree_.GetIndividual(sorted[last])->AppendFullName(title_);
        }

        OpenPage(context_.mainStream, pageName_, {});
        if (options_.SeparateAncestorChart) {
            name_.clear();
            AppendAncestorChartFileName(context_.settings.layout, position, name_);
            OpenPage(context_.ancestorChartPageStream, name_, "Ancestor Charts: ");
        }
        if (options_.SeparateDescendentChart) {
            name_.clear();
            AppendDescendentChartFileName(context_.settings.layout, position, name_);
            OpenPage(context_.descendantChartPageStream, name_, "Decendant Lists: ");
        }
        if (options_.IncludeNotes) {
            name_.clear();
            AppendNotesFileName(context_.settings.layout, position, name_);
            OpenPage(context_.notesStream, name_, "Notes: ");
        }
    }

    void OpenPage(oHtmlStrm& stream, std::string_view name, std::string_view titlePrefix) {
        path_.assign(context_.outputFolder);
        path_ += name;
        stream.SetFileName(path_);
        line_.assign(titlePrefix);
        line_ += title_;
        WritePageHead(stream, line_, options_.IncludeStyleSheetRef, options_.StyleSheetName, flat_,
                      options_.BundledStyle);
    }

    // On the companion pages the separator waits for the next chart or notes: a page whose
    // people have no charts or notes would otherwise be kept holding nothing but blank
    // separators, a page no link leads to. Pages with content get the same bytes either way.
    void WriteSeparators() {
        WriteText(context_.mainStream, context_.separatorBlock);
        if (options_.SeparateAncestorChart) {
            context_.ancestorChartPageStream.WriteDeferred(context_.separatorBlock);
        }
        if (options_.SeparateDescendentChart) {
            context_.descendantChartPageStream.WriteDeferred(context_.separatorBlock);
        }
        if (options_.IncludeNotes) {
            context_.notesStream.WriteDeferred(context_.separatorBlock);
        }
    }

    void ClosePages() {
        context_.mainStream.Close();
        if (options_.SeparateAncestorChart) {
            context_.ancestorChartPageStream.Close();
        }
        if (options_.SeparateDescendentChart) {
            context_.descendantChartPageStream.Close();
        }
        if (options_.IncludeNotes) {
            context_.notesStream.Close();
        }
        pageOpen_ = false;
    }

    ExportContext& context_;
    const ExportOptions& options_;
    const FamilyTree& tree_;
    const bool flat_;
    const std::uint64_t perFile_;
    const bool includeGedcomId_;
    const EntryOptions entryOptions_;
    EntryWriter entries_;
    // Renders the entries ahead when the tree is large enough; null otherwise.
    EntryPipeline* pipeline_ = nullptr;
    const EntryStreams streams_;
    const std::string navigation_;

    bool pageOpen_ = false;
    std::uint32_t pageNumber_ = 0;
    // The people page being written, relative to the output folder.
    std::string pageName_;
    std::string title_;
    std::string path_;
    std::string name_;
    std::string line_;
};

}  // namespace

void WriteIndividualPages(ExportContext& context) {
    IndividualPagesWriter(context).Write();
}

}  // namespace tavorin
