/*
 * Writes stored text into attribute values, titles and comments by copying the runs between
 * special bytes and putting a replacement or an added blank in their place.
 */
#include "services/page_text_escapes.h"

#include <cstddef>

namespace tavorin {

namespace {

// Appends `text` with every `special` byte written as `replacement`.
void AppendReplacing(std::string_view text, char special, std::string_view replacement,
                     std::string& out) {
    std::size_t start = 0;
    for (std::size_t found = text.find(special); found != std::string_view::npos;
         found = text.find(special, start)) {
        out.append(text.substr(start, found - start));
        out += replacement;
        // Resumes just past the replaced byte, so it is never copied as well.
        start = found + 1;
    }
    out.append(text.substr(start));
}

}  // namespace

void AppendAttributeText(std::string_view text, std::string& out) {
    AppendReplacing(text, '"', "&quot;", out);
}

void AppendTitleText(std::string_view text, std::string& out) {
    AppendReplacing(text, '<', "&lt;", out);
}

void AppendCommentText(std::string_view text, std::string& out) {
    std::size_t start = 0;
    for (std::size_t found = text.find("--"); found != std::string_view::npos;
         found = text.find("--", start)) {
        // Copies up to and including the first hyphen of the pair and then adds a blank. Resuming
        // at the second hyphen lets pairs overlap, so "---" comes out as "- - -".
        out.append(text.substr(start, found + 1 - start));
        out += ' ';
        start = found + 1;
    }
    out.append(text.substr(start));
}

}  // namespace tavorin
