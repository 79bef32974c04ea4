/*
 * Writes the index of people as a series of pages. Each individual's row cells come from an
 * IndexRowSource, and IndexWriter wraps them with page heads, tables, letter headings, anchors and
 * block navigation. Rows are taken strictly in sort order, and the writer's flags carry what the
 * previous row left open or due: an open page or table, a pending block start, the last group
 * letter. A row's page follows the layout's page number for its sort position. Blocks end every
 * indexBlockSize positions with Prev and Next links to the "x<position>" anchor that starts each
 * block. The program-wide bold toggle is flipped once per row, so it stays in step with the bold
 * rows the source rendered.
 */
#include "html/index_pages.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "gedcom/family_tree.h"
#include "html/chunk_pipeline.h"
#include "html/export_context.h"
#include "html/index_rows.h"
#include "html/page_frame.h"
#include "pages/page_file_names.h"
#include "services/markup_sanitizer.h"
#include "services/page_text_escapes.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

// Program-wide: handed to the row source as the first row's bold value and flipped by AppendRow
// once per row. After an index of n rows it has changed only when n is odd, and the next export
// starts from there.
bool indexBoldToggle = false;

// The buffer holds any 64-bit value (at most 20 digits), so to_chars cannot run out of room here
// and its end pointer is always valid.
void AppendDecimal(std::uint64_t value, std::string& text) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Writes the index pages; one object per export keeps the running state of the walk.
class IndexWriter {
  public:
    // perPage_ counts rows per page: 100 per block and 5 blocks per file give 500. initialSink_ is
    // bound to initial_, which is declared before it and so is built first.
    explicit IndexWriter(ExportContext& context)
        : context_(context),
          page_(context.mainStream),
          sorted_(context.SortedIndividuals()),
          blockSize_(static_cast<std::uint64_t>(context.settings.layout.indexBlockSize)),
          perPage_(blockSize_ *
                   static_cast<std::uint64_t>(context.settings.layout.indexBlocksPerFile)),
          flat_(context.settings.layout.flat),
          initialSink_(initial_) {}

    // Takes rows as 0, 1, 2, ... as IndexRowSource requires; with no individuals no page is opened
    // and nothing is written.
    void Write() {
        // In name order the people lie scattered over memory, so from a thousand on, with a
        // processor to spare, their rows are rendered ahead on other threads; the letters,
        // anchors, pages and progress stay here. Rendering the rows is the larger part of the
        // work: with one worker it kept its processor busy while this thread waited for it half
        // of the time, and a second worker gave the index pages about a third less time on two
        // processors.
        IndexRowSource rows(context_.tree, sorted_, context_.settings, context_.privacy,
                            indexBoldToggle,
                            context_.options.IncludePlaceOfBirthInIndex,
                            ChunkPipeline::WorkersForThisMachine(), kRowsAheadFrom);
        PhaseProgress progress(context_.windowManager, sorted_.size());
        for (std::size_t counter = 0; counter < sorted_.size(); ++counter) {
            progress.Report(counter);
            WriteIndividual(counter, rows.Take(counter));
        }
        // The last row's block end has already closed the table, so only the page itself is left
        // to close.
        if (pageOpen_) {
            page_.Close();
        }
    }

  private:
    // Below this many individuals, each row is rendered on this thread when it is taken.
    static constexpr std::size_t kRowsAheadFrom = 1024;

    // p is the row's sort position and j its one-based count, so blocks and pages follow sort
    // positions, not the loop counter. Everything due for the row, including block and page ends,
    // is gathered in row_ and reaches the page in one write.
    void WriteIndividual(std::size_t counter, const IndexRow& row) {
        const std::uint64_t p = row.sortPosition;
        const std::uint64_t j = p + 1;
        const bool last = counter + 1 == sorted_.size();
        const std::string& surname = *row.surname;

        // Must come before the block start below, because opening a new page sets blockStartDue_,
        // which that step consumes.
        StartPageIfNeeded(counter, p);

        // Letter heading and surname anchor.
        if (row.sameSurnameAsPrevious) {
            // Same surname, same letter: nothing is due.
            letterDue_ = false;
            surnameAnchorDue_ = false;
        } else {
            // The collated initial arrives in initial_ through initialSink_ and is then mapped to
            // its group letter.
            context_.windowManager.GetInitialLetter(surname, initialSink_);
            const std::string_view letter = context_.letterGroups.GroupLetterOf(initial_);
            letterDue_ = false;
            anchorOnlyLetter_ = false;
            // An empty surname never starts a heading or a letter anchor, but its letter still
            // becomes previousGroupLetter_.
            if (!surname.empty() && letter != previousGroupLetter_) {
                if (context_.windowManager.CompareStrings(letter, previousGroupLetter_) != 0) {
                    letterDue_ = true;
                } else {
                    // The letters line links to every bytewise new letter; give this one a
                    // target although the collation lists it under the previous heading.
                    anchorOnlyLetter_ = true;
                }
            }
            previousGroupLetter_.assign(letter);
            surnameAnchorDue_ = true;
        }

        row_.clear();
        // The "x" anchor carries the block's first sort position, which the Prev and Next links of
        // other blocks point at; any table still open is closed before the heading.
        if (blockStartDue_) {
            if (tableOpen_) {
                row_ += "</TABLE>\n";
                tableOpen_ = false;
            }
            row_ += "<A NAME=\"x";
            AppendDecimal(p, row_);
            row_ += "\"></A>\n<H1>Index Of People</H1>\n";
            blockStartDue_ = false;
        }
        if (!tableOpen_) {
            row_ += "<TABLE>\n";
            tableOpen_ = true;
        }
        // The heading's "xInd" anchor is a target of the letters line; previousGroupLetter_
        // already holds this row's letter here.
        if (letterDue_) {
            row_ += "<TR><TD><BR><H2><A NAME=\"xInd";
            AppendAttributeText(previousGroupLetter_, row_);
            row_ += "\">";
            AppendSanitizedMarkup(previousGroupLetter_, row_);
            row_ += "</A></H2></TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>\n";
        }
        AppendRow(surname, row.cells);
        // With 100 per block and 500 per page, p=99 gives j=100: the block closes and the
        // separator follows. p=499 gives j=500: the page ends without a separator, and the next
        // row's new page starts its block.
        if (j % blockSize_ == 0 || last) {
            AppendBlockEnd(p, j, last);
            if (j % perPage_ != 0 && !last) {
                row_ += context_.separatorBlock;
                blockStartDue_ = true;
            }
        }
        page_ << row_;
        // The same-surname branch leaves anchorOnlyLetter_ alone, so clearing it here keeps one
        // row's letter anchor from repeating on the next.
        letterDue_ = false;
        anchorOnlyLetter_ = false;
        surnameAnchorDue_ = false;
    }

    // Opens a new file only when the layout's page number for p differs from the open page's,
    // closing the open page first.
    void StartPageIfNeeded(std::size_t counter, std::uint64_t p) {
        const std::uint32_t number = IndexPageNumber(context_.settings.layout, p);
        if (pageOpen_ && number == pageNumber_) {
            return;
        }
        if (pageOpen_) {
            page_.Close();
        }
        std::string path = context_.outputFolder;
        AppendIndexFileName(context_.settings.layout, p, false, path);
        page_.SetFileName(path);
        pageOpen_ = true;
        pageNumber_ = number;

        // The title spans the first individual to the one perPage_-1 places later, clamped to the
        // list's end: with 500 per page, a page starting at counter 500 of 730 individuals ends at
        // 729.
        const Individual& first = *context_.tree.GetIndividual(sorted_[counter]);
        const std::size_t lastOnPage =
            std::min<std::uint64_t>(counter + perPage_ - 1, sorted_.size() - 1);
        const Individual& end = *context_.tree.GetIndividual(sorted_[lastOnPage]);
        std::string title = "Index: ";
        title += first.surname();
        title += ", ";
        title += first.givenNames();
        title += " - ";
        title += end.surname();
        title += ", ";
        title += end.givenNames();
        const ExportOptions& options = context_.options;
        WritePageHead(page_, title, options.IncludeStyleSheetRef, options.StyleSheetName, flat_,
                      options.BundledStyle);
        // Every page begins a block, so its first row writes the block anchor and the heading.
        blockStartDue_ = true;
    }

    // Anchors go before the cells, which already hold the name link and close the row.
    void AppendRow(const std::string& surname, std::string_view cells) {
        row_ += "<TR><TD>";
        if (anchorOnlyLetter_) {
            row_ += "<A NAME=\"xInd";
            AppendAttributeText(previousGroupLetter_, row_);
            row_ += "\"></A>";
        }
        if (surnameAnchorDue_) {
            row_ += "<A NAME=\"";
            // An empty surname still gets an anchor, under a fixed name.
            AppendAttributeText(
                surname.empty() ? std::string_view("(UNKNOWN_SURNAME)") : std::string_view(surname),
                row_);
            row_ += "\"></A>";
        }
        row_ += cells;
        // Flipped although the source computed the bold itself, to keep the program-wide value in
        // step for later exports.
        indexBoldToggle = !indexBoldToggle;
    }

    void AppendIndexLink(std::uint64_t position, std::string_view text) {
        row_ += "<A HREF=\"";
        AppendIndexFileName(context_.settings.layout, position, true, row_);
        row_ += "#x";
        AppendDecimal(position, row_);
        row_ += "\">";
        row_ += text;
        row_ += "</A>";
    }

    void AppendBlockEnd(std::uint64_t p, std::uint64_t j, bool last) {
        if (tableOpen_) {
            row_ += "</TABLE>\n";
            tableOpen_ = false;
        }
        row_ += "<DIV><HR>\n";

        const std::string& letters = context_.indexLettersLine;
        bool wroteNavigation = false;
        if (j > blockSize_) {
            // Shown from the second block on, pointing at the previous block's start: with 100 per
            // block, a last row at p=249 gives (2-1)*100=100.
            AppendIndexLink((p / blockSize_ - 1) * blockSize_, "Prev");
            row_ += ' ';
            if (!letters.empty()) {
                row_ += ", ";
                row_ += letters;
            }
            wroteNavigation = true;
        } else if (!letters.empty()) {
            row_ += letters;
            wroteNavigation = true;
        }
        if (!last) {
            if (wroteNavigation) {
                row_ += ", ";
            }
            // j is the next row's sort position, which starts the next block; the last row gets no
            // Next.
            AppendIndexLink(j, "Next");
            wroteNavigation = true;
        }
        if (wroteNavigation) {
            row_ += "<BR>\n";
        }

        row_ += '\n';
        context_.AppendSiteLinks(row_);
        row_ += "<HR>\n</DIV>";
    }

    ExportContext& context_;
    oHtmlStrm& page_;
    // Owned by the context; the row source reads the same list for the whole walk.
    const std::vector<std::int64_t>& sorted_;
    const std::uint64_t blockSize_;
    const std::uint64_t perPage_;
    const bool flat_;

    // Running state carried from row to row; pageOpen_ and tableOpen_ tell what must be closed
    // before the next is opened.
    bool pageOpen_ = false;
    std::uint32_t pageNumber_ = 0;
    bool tableOpen_ = false;
    bool blockStartDue_ = false;
    bool letterDue_ = false;
    bool anchorOnlyLetter_ = false;
    bool surnameAnchorDue_ = false;
    // Compared against each new surname's group letter; starts empty.
    std::string previousGroupLetter_;
    std::string initial_;
    TemplateStringSetter<> initialSink_;
    // The text of one row and whatever precedes or follows it, written in one piece.
    std::string row_;
};

}  // namespace

// One writer per call, so the running state starts fresh for each export.
void WriteIndexPages(ExportContext& context) {
    IndexWriter(context).Write();
}

bool GetIndexBoldToggle() {
    return indexBoldToggle;
}

void SetIndexBoldToggle(bool bold) {
    indexBoldToggle = bold;
}

}  // namespace tavorin
