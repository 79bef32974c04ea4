#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "html/html_stream.h"
#include "html/initial_letter_groups.h"
#include "html/site_files.h"
#include "html/site_privacy.h"
#include "settings/export_settings.h"

namespace tavorin {

class FamilyTree;
class IWindowManager;

// Consecutive individuals in sort order with a bytewise identical surname.
struct SurnameGroup {
    std::int64_t firstRecord = -1;
    std::uint64_t count = 0;
};

// The working state of one export, shared by its phases. Built by FamilyTree::Export before
// the first page and destroyed after the last; destroying it closes every page still open.
// The individuals' sort positions are set before any page is written.
struct ExportContext {
    ExportContext(FamilyTree& tree, const ExportSettings& settings, IWindowManager& windowManager);
    // An export that did not reach FinishSite failed: its open pages are dropped and the
    // folder's file list keeps what the export did not get to (SiteFiles::Abandon).
    ~ExportContext();
    ExportContext(const ExportContext&) = delete;
    ExportContext& operator=(const ExportContext&) = delete;

    FamilyTree& tree;
    IWindowManager& windowManager;
    // The export's own copy of every setting it reads, taken when it started; page writers
    // and workers read their settings from here and never from the program-wide values. Its
    // options have the style-sheet link pointing to the bundled style sheet when the export
    // writes it (WithBundledStyleSheet).
    const ExportSettings settings;
    const ExportOptions& options;
    // What the site shows of living people; decided before the first page.
    const SitePrivacy privacy;

    // `Folder` with "/" made the path separator and a separator at the end; empty stays empty.
    // Page paths are this + the page's relative name.
    const std::string outputFolder;
    // EncodeAsCharRefs of "mailto:" and of the e-mail address.
    const std::string encodedMailto;
    const std::string encodedEMail;
    // "<PRE>", 43 line feeds, "</PRE>": between index blocks and between people of a page.
    const std::string separatorBlock;
    // `AncestorIndent` and `DescendentIndent` blanks.
    const std::string ancestorIndent;
    const std::string descendentIndent;

    // Every file of the site goes through here; it outlives the streams that write into it.
    SiteFiles siteFiles;

    // Surname list, index pages and people pages.
    oHtmlStrm mainStream;
    oHtmlStrm ancestorChartPageStream;
    oHtmlStrm descendantChartPageStream;
    oHtmlStrm notesStream;
    // The text index file ("index.txt"), opened by the text-index phase when it is required.
    std::ofstream textIndexStream;

    // Where the charts go: their own page streams when they are separate, else the people page.
    oHtmlStrm& AncestorChartStream() {
        return options.SeparateAncestorChart ? ancestorChartPageStream : mainStream;
    }
    oHtmlStrm& DescendantChartStream() {
        return options.SeparateDescendentChart ? descendantChartPageStream : mainStream;
    }

    InitialLetterGroups letterGroups;
    // In sort order.
    std::vector<SurnameGroup> surnameGroups;
    // Links from the index pages to each letter heading, built while numbering.
    std::string indexLettersLine;

    // What the export could not do while it went on (ExportResult::warnings).
    std::vector<std::string> warnings;

    // The individuals on the site, in sort order: the tree's sorted index less the people
    // `privacy` leaves out altogether. Every page phase walks this list.
    const std::vector<std::int64_t>& SortedIndividuals() const;

    // Ends a complete export: closes every page and lets siteFiles remove stale files and
    // write the folder's file list.
    void FinishSite();
    // The four page streams.
    std::array<oHtmlStrm*, 4> PageStreams();

    // Appends the links that close the index and people pages, each line ending with "<BR>\n":
    // "Go To" the surname list, "Go To" the home page when there is one (with "../" in front
    // of a relative address on a page in a sub-folder), and the encoded e-mail link when
    // there is an address.
    void AppendSiteLinks(std::string& text) const;

  private:
    // The sorted index less the hidden people, when privacy hides anyone.
    std::vector<std::int64_t> shownIndividuals_;
    bool hidesAnyone_ = false;
};

// Reports the progress of one phase: before entry `counter` of `total`, the percentage
// counter × 100 ÷ total, only when it differs from the last one reported (so at most 101
// reports, starting with 0).
class PhaseProgress {
  public:
    PhaseProgress(IWindowManager& windowManager, std::uint64_t total)
        : windowManager_(windowManager), total_(total) {}

    void Report(std::uint64_t counter);

  private:
    IWindowManager& windowManager_;
    std::uint64_t total_;
    int last_ = -1;
};

}  // namespace tavorin
