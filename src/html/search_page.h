#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tavorin {

struct ExportContext;
struct PageLayout;
class SiteFiles;

// The search page's name in the output folder.
inline constexpr std::string_view kSearchPageName = "search.htm";

// Where the search page's script, manifest and shards go, relative to the output folder:
// the "search" sub-folder, or names starting with "search-" in the flat layout.
std::string_view SearchFilesBase(const PageLayout& layout);

// Writes search.htm and its script. The page works from disk and from a web server alike;
// "search.htm?q=TEXT" searches for TEXT when it opens; without JavaScript it says that the
// search needs it and links the surname list.
void WriteSearchPage(ExportContext& context);

// Writes the search page's name index (search_index.h) on a thread of its own, beside the
// page writers, from the moment it is made, for the people the site shows and with its
// privacy (ExportContext::SortedIndividuals, ExportContext::privacy). The individuals' sort
// positions must be set, and the context must outlive the job.
class SearchIndexJob {
  public:
    explicit SearchIndexJob(ExportContext& context);
    // Waits for the thread; a failure it met is dropped (Finish reports it).
    ~SearchIndexJob();
    SearchIndexJob(const SearchIndexJob&) = delete;
    SearchIndexJob& operator=(const SearchIndexJob&) = delete;

    // Waits for the index to be made, rethrows what went wrong, then hands its files to the
    // export's SiteFiles (HtmlStreamFailure when a file cannot be written).
    void Finish();

  private:
    SiteFiles& siteFiles_;
    // Path and text of each file, made on the thread.
    std::vector<std::pair<std::string, std::string>> files_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace tavorin
