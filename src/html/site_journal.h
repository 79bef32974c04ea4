#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavorin {

// The journal of an export under way (".tavorin-files.journal" beside the file list): the
// names of the files it makes that no list names yet, one a line, each noted before its file
// appears. An export that is stopped part way leaves it behind, and the next export treats the
// names as its own files whose state is unknown.
//
// The names go into a shared mapping of the file rather than through a write per name: a
// store into the mapping is in the file at once for every reader and survives the process
// being killed, and it costs no system call (tens of thousands of new files made one small
// write each, with its change of the journal's time, a measurable part of a fresh export).
// The file is therefore longer than its names: after the last line it holds zero bytes, which
// a reader skips (they are no name). Where the file cannot be mapped, each name is written.
class SiteJournal {
  public:
    // Nothing is made until the first name is noted.
    explicit SiteJournal(std::string path);
    // Leaves the file as it is.
    ~SiteJournal();
    SiteJournal(const SiteJournal&) = delete;
    SiteJournal& operator=(const SiteJournal&) = delete;

    // Notes `name` (it must not hold a line feed) after the names already in the file, making
    // the file and its folder when needed. When the journal cannot be written, the export
    // goes on: only the clearing up after a stop loses the names that follow.
    void Append(std::string_view name);
    // Deletes the file (its names are in the file list by now).
    void Remove();

  private:
    bool Open();
    // Makes the mapping hold at least `more` bytes after those used.
    bool Reserve(std::size_t more);
    void Unmap();

    const std::string path_;
    int fd_ = -1;
    // The journal could not be opened or written: nothing more is noted.
    bool failed_ = false;
    // The mapping of the whole file; null when names are written instead.
    char* map_ = nullptr;
    std::size_t mapped_ = 0;
    // Bytes of names (with their line feeds) from the start of the file.
    std::size_t used_ = 0;
};

}  // namespace tavorin
