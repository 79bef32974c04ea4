#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/site_journal.h"
#include "html/site_manifest.h"
#include "settings/export_result.h"

namespace tavorin {

// The files of one export into one output folder: every file the export makes passes through
// here, so that
// - a file whose bytes equal those the folder's list (SiteManifest) records for it, and that
//   still has the size and modification time listed, is not written again (it keeps its time,
//   and an upload tool sees it unchanged);
// - every file that is written replaces the old one by rename (output_file.h);
// - at the end, the files that the previous list names and this export did not make are
//   removed, with the folders that this leaves empty, and the new list is written, last.
// No file that no list names is ever removed. An export that fails keeps the previous list's
// entries for the files it did not get to (Abandon). An export that is stopped (killed) leaves
// the previous list as it was, plus a journal (".tavorin-files.journal") of the files it made
// that the list did not name; the next export treats those as its own and clears up the
// temporary files of all of them.
class SiteFiles {
  public:
    // `outputFolder` ends with the path separator or is empty (the current folder). Reads the
    // folder's list and journal; a list that cannot be read is reported by Problem().
    explicit SiteFiles(std::string outputFolder);
    ~SiteFiles();
    SiteFiles(const SiteFiles&) = delete;
    SiteFiles& operator=(const SiteFiles&) = delete;

    // Makes the file at `path` (the output folder + a relative name) hold `bytes`. Raises
    // HtmlStreamFailure as ReplaceFile does.
    void Commit(const std::string& path, std::string_view bytes);

    // For a file that is written piece by piece elsewhere: returns the temporary path to
    // write it to, then CommitTemporary (or DropTemporary when writing failed) once it is
    // closed. CommitTemporary raises HtmlStreamFailure when the file cannot be put in place.
    std::string BeginTemporary(const std::string& path);
    void CommitTemporary(const std::string& path);
    void DropTemporary(const std::string& path);

    // Ends a complete export: removes stale files and writes the new list. What could not be
    // done is added to `warnings` (the site itself is complete).
    void Finish(std::vector<std::string>& warnings);
    // Ends an export that failed: the new list holds what this export made and, for every file
    // it did not get to, the previous entry. Removes nothing. Never raises.
    void Abandon() noexcept;
    bool Ended() const { return ended_; }

    const SiteChanges& Changes() const { return changes_; }
    // Why the folder's list was not used (it is then replaced at the end).
    const std::string& Problem() const { return problem_; }

  private:
    // The name relative to the output folder, or empty when `path` is outside it.
    std::string_view RelativeName(const std::string& path) const;
    void RemoveTemporaries();
    void RemoveStale(std::vector<std::string>& warnings);
    bool WriteManifest(std::string& problem);

    const std::string folder_;
    const std::string manifestPath_;
    const std::string journalPath_;
    SiteManifest previous_;
    SiteManifest current_;
    std::string problem_;
    // A journal was found: an export was stopped here.
    bool interrupted_ = false;
    // Notes each file that no list names yet before it is made, so that a stopped export can
    // be cleared up.
    SiteJournal journal_;
    // The file written through BeginTemporary and not yet committed.
    std::string pendingTemporary_;
    bool ended_ = false;
    SiteChanges changes_;
};

}  // namespace tavorin
