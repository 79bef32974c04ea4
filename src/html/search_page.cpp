/*
 * Writes the search page and its script into the output folder, and builds the page's name index
 * on a thread of its own while the other pages are written. The page and the script file share one
 * base from SearchFilesBase: the script's path on disk and the page's SRC attribute are both built
 * from it, so they always match. SearchIndexJob gathers the index files in memory on its thread
 * and, in Finish, hands them to the export's SiteFiles on the calling thread. Finish must
 * therefore run before the SiteFiles ends; the destructor only joins the thread and drops what was
 * gathered.
 */
#include "html/search_page.h"

#include <string>
#include <utility>

#include "gedcom/family_tree.h"
#include "html/export_context.h"
#include "html/page_frame.h"
#include "settings/partition_options.h"
#include "html/search_index.h"
#include "html/site_assets.h"
#include "html/site_files.h"
#include "pages/page_file_names.h"
#include "pages/path_separator.h"

namespace tavorin {

namespace {

// Joined to the base both for the file on disk and for the page's SCRIPT address, so the two names
// stay in step.
constexpr std::string_view kScriptName = "tavorin.js";

// A link address below the output folder as a path on disk.
std::string OnDisk(std::string_view address) {
    // Link addresses always use '/', so each one becomes the platform separator; with '\\' as
    // separator, "search/" turns into "search\\".
    std::string path(address);
    for (char& c : path) {
        if (c == '/') {
            c = kPathSeparator;
        }
    }
    return path;
}

}  // namespace

std::string_view SearchFilesBase(const PageLayout& layout) {
    // Both values end where a file name can follow directly: "search-tavorin.js" in the flat
    // layout, "search/tavorin.js" otherwise.
    return layout.flat ? "search-" : "search/";
}

void WriteSearchPage(ExportContext& context) {
    const ExportOptions& options = context.options;
    const std::string base(SearchFilesBase(context.settings.layout));
    // Goes through SiteFiles, so an unchanged script is not written again.
    context.siteFiles.Commit(context.outputFolder + OnDisk(base) + std::string(kScriptName),
                  SearchScriptText());

    oHtmlStrm& page = context.mainStream;
    // The page sits at the top of the output folder, which is why its links to surnames.htm and to
    // the base need no prefix.
    page.SetFileName(context.outputFolder + std::string(kSearchPageName));
    WritePageHead(page, "Search", options.IncludeStyleSheetRef, options.StyleSheetName, true,
                  options.BundledStyle);
    // The name may hold the platform separator; it becomes a link address here, so it is turned
    // back to slashes.
    std::string index = IndexFileName(context.settings.layout, 0, false);
    SeparatorsToSlashes(index);
    // The form stays hidden until the script shows it: without the script it could do nothing.
    page << "<H1 ALIGN=CENTER>Search for a Person</H1>\n"
            "<NOSCRIPT><P>The search needs JavaScript, which this browser does not run. Everyone "
            "in this family tree can be found through the <A HREF=\"surnames.htm\">List of "
            "Surnames</A>.</P></NOSCRIPT>\n"
            "<FORM id=\"search-form\" action=\""
         << kSearchPageName
         << "\" method=\"get\" style=\"display:none\">\n"
            "<P><LABEL for=\"q\">Part of a surname or given name:</LABEL><BR>\n"
            "<INPUT type=\"text\" id=\"q\" name=\"q\" size=\"30\"> "
            "<INPUT type=\"submit\" value=\"Search\"></P>\n"
            "</FORM>\n"
            "<P id=\"search-status\"></P>\n"
            "<DIV id=\"search-results\"></DIV>\n"
            "<DIV><HR>\n"
            "<A HREF=\"surnames.htm\">List of Surnames</A><BR>\n"
            "<A HREF=\""
         << index
         << "\">Index of People</A><BR>\n"
            "<HR>\n</DIV>\n"
            "<SCRIPT type=\"text/javascript\" src=\""
         << base << kScriptName
         << "\" charset=\"UTF-8\"></SCRIPT>\n"
            "<SCRIPT type=\"text/javascript\" src=\""
         << base
         << "index.js\" charset=\"UTF-8\"></SCRIPT>\n"
            "<SCRIPT type=\"text/javascript\">tavorinSearch.start();</SCRIPT>\n";
    page.Close();
}

// The thread starts at once and holds references to the tree, the sorted list, the settings and
// the privacy, which is why the context must outlive the job; the folder is moved into the lambda
// as a copy.
SearchIndexJob::SearchIndexJob(ExportContext& context) : siteFiles_(context.siteFiles) {
    const FamilyTree& tree = context.tree;
    const std::vector<std::int64_t>& sorted = context.SortedIndividuals();
    const ExportSettings& settings = context.settings;
    const SitePrivacy& privacy = context.privacy;
    std::string folder = context.outputFolder;
    thread_ = std::thread([this, &tree, &sorted, &settings, &privacy, folder = std::move(folder),
                           base = SearchFilesBase(context.settings.layout)] {
        try {
            // The site's files are committed on the exporting thread, in Finish.
            WriteSearchIndex(tree, sorted, settings, privacy, folder, base,
                             [this](std::string path, std::string text) {
                                 // No lock is needed: only the thread touches files_ until it is
                                 // joined, and the join makes its writes visible to Finish.
                                 files_.emplace_back(std::move(path), std::move(text));
                             });
        } catch (...) {
            // An exception escaping the thread's function would end the process, so it is kept and
            // rethrown by Finish.
            failure_ = std::current_exception();
        }
    });
}

// Joining keeps the thread from outliving the references it holds; anything it failed on or made
// is dropped.
SearchIndexJob::~SearchIndexJob() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SearchIndexJob::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
    if (failure_) {
        // The exchange clears the failure, so a second call to Finish does not throw again; with
        // the thread joined and files_ empty, that call does nothing.
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    for (auto& [path, text] : files_) {
        siteFiles_.Commit(path, text);
        // Each text is freed once committed rather than when the whole list is cleared, so the
        // index is not held twice in memory.
        text = std::string();
    }
    files_.clear();
}

}  // namespace tavorin
