#include "gedcom/note.h"

#include <vector>

#include "gedcom/gedcom_reader.h"

namespace tavorin {

void Note::AppendParagraph(std::string_view paragraph) {
    if (!text_.empty()) {
        text_ += "\n\n";
    }
    text_ += paragraph;
}

void Note::ParseNoteRecord(GedcomReader& reader) {
    int open = reader.Level();
    AppendParagraph(reader.Value());
    reader.Advance();
    // Nested NOTE lines are read with an explicit stack of the levels still open rather than
    // by recursion, so that a file of deeply nested NOTE lines cannot exhaust the call stack.
    std::vector<int> enclosing;
    while (!reader.AtEnd()) {
        if (reader.Level() > open) {
            if (reader.Tag() == TagCode::kNote) {
                enclosing.push_back(open);
                open = reader.Level();
                AppendParagraph(reader.Value());
                reader.Advance();
            } else {
                // SOUR, REFN, CHAN and the like are passed over with their subtrees.
                reader.SkipDeeperThan(open + 1);
            }
        } else if (!enclosing.empty()) {
            open = enclosing.back();
            enclosing.pop_back();
        } else {
            break;
        }
    }
}

}  // namespace tavorin
