/*
 * Builds a note's text paragraph by paragraph, joined by blank lines.
 */
#include "events/note.h"

namespace tavorin {

void Note::AppendParagraph(std::string_view paragraph) {
    if (!text_.empty()) {
        text_ += "\n\n";
    }
    text_ += paragraph;
}

}  // namespace tavorin
