#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavorin {

// Decides under which letter a surname initial is listed. An initial with combining marks
// (such as "É") is folded under its plain index letter ("E") when that plain letter also occurs
// as an initial next to it in the sorted order; otherwise it is a section of its own.
// Use: Add once per individual in sort order, then Finish once, then GroupLetterOf.
// All comparisons are bytewise.
class InitialLetterGroups {
  public:
    // Records one surname's initial (letter with its marks) and its index letter, as returned
    // by the window manager's GetInitialLetters. A repeated initial gives its index letter to
    // every initial first seen after it.
    void Add(std::string_view initial, std::string_view indexLetter);
    // Decides the folding and releases what Add collected.
    void Finish();
    // The letter `initial` is listed under: its folded letter, or `initial` itself. The view
    // refers to this object's storage or to `initial`'s.
    std::string_view GroupLetterOf(std::string_view initial) const;

  private:
    struct Seen {
        std::string initial;
        std::string indexLetter;
    };
    bool NeighbourHasInitial(std::size_t i, const std::string& letter) const;

    std::vector<Seen> seen_;
    // The pair found or appended by the latest Add.
    std::size_t lastAdded_ = 0;
    std::map<std::string, std::string, std::less<>> folded_;
};

}  // namespace tavorin
