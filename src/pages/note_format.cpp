#include "pages/note_format.h"

#include <cstddef>
#include <ostream>

#include "events/note.h"
#include "services/markup_sanitizer.h"
#include "settings/note_options.h"

namespace tavorin {

namespace {

// Space, tab, line feed, vertical tab, form feed, carriage return. UTF-8 bytes are never
// white space, whatever a locale would say.
bool IsBreakSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Wraps the `length` bytes at `text` where they stand.
void Wrap(const NoteForm& form, char* text, std::size_t length) {
    const std::size_t width = form.wrapAt;
    if (!form.wrapEnabled || length <= width) {
        return;
    }
    std::size_t lineStart = 0;
    while (lineStart + 1 < length) {
        // Find the last white space that keeps the line within the width. A line feed starts
        // a new line, measured from the line feed itself.
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t breakAt = kNone;
        std::size_t i = lineStart + 1;
        for (; i < length; ++i) {
            if (breakAt != kNone && i - lineStart >= width) {
                break;
            }
            const char c = text[i];
            if (c == '\n') {
                lineStart = i;
                breakAt = kNone;
            } else if (IsBreakSpace(c)) {
                breakAt = i;
            }
        }
        if (i == length && breakAt == kNone) {
            return;
        }
        if (length - lineStart <= width) {
            return;
        }
        // The line feed goes in place of the last white space of the run after the break, so
        // the rest of the run stays at the end of the upper line.
        std::size_t j = breakAt + 1;
        while (j < length && IsBreakSpace(text[j])) {
            ++j;
        }
        text[j - 1] = '\n';
        lineStart = j - 1;
        if (length - lineStart <= width) {
            return;
        }
    }
}

}  // namespace

void WrapTextInPlace(const NoteForm& form, std::string& text) {
    Wrap(form, text.data(), text.size());
}

std::string WrapText(const NoteForm& form, std::string_view text) {
    std::string wrapped(text);
    WrapTextInPlace(form, wrapped);
    return wrapped;
}

void AppendParagraphText(std::string_view text, std::string& html) {
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        html.append(text, start, end - start);
        html += "</P><P>";
        start = end + 1;
    }
    html.append(text, start);
}

std::string ParagraphText(std::string_view text) {
    std::string html;
    AppendParagraphText(text, html);
    return html;
}

namespace {

void AppendForm(const NoteForm& form, std::string_view text, std::string& html) {
    if (!form.retainFormatting) {
        html += "<P>";
        AppendParagraphText(text, html);
        html += "</P>";
        return;
    }
    html += "<PRE>";
    const std::size_t start = html.size();
    html += text;
    Wrap(form, html.data() + start, text.size());
    html += "</PRE>";
}

}  // namespace

// A note that holds markup is formed as any other, then sanitized as a whole, so that the
// sanitizer reads the bytes a browser would read: the wrapping has counted the stored bytes,
// and in the paragraph form a tag that a line break cuts is already cut by the paragraph tags.
void AppendHtml(const NoteForm& form, const Note& note, std::string& html) {
    const std::string& text = note.Text();
    if (!MayHoldMarkup(text)) {
        AppendForm(form, text, html);
        return;
    }
    std::string formed;
    AppendForm(form, text, formed);
    AppendSanitizedMarkup(formed, html);
}

void WriteHtml(const NoteForm& form, const Note& note, std::ostream& stream) {
    std::string html;
    AppendHtml(form, note, html);
    stream.write(html.data(), static_cast<std::streamsize>(html.size()));
}

}  // namespace tavorin
