#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tavorin {

// One note text in UTF-8. Paragraphs are separated by "\n\n"; a single "\n" inside a paragraph
// is a line break that came from a CONT line.
class Note {
  public:
    Note() = default;
    explicit Note(std::string text) : text_(std::move(text)) {}
    virtual ~Note() = default;
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;

    const std::string& Text() const { return text_; }

    // Adds `paragraph` as a further paragraph: "\n\n" first unless the note is still empty,
    // so an empty paragraph after text still adds the separator.
    void AppendParagraph(std::string_view paragraph);

  private:
    std::string text_;
};

}  // namespace tavorin
