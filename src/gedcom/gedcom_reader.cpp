#include "gedcom/gedcom_reader.h"

#include <utility>

#include "gedcom/header.h"
#include "gedcom/text_file_reader.h"
#include "services/current_window_manager.h"

namespace tavorin {

namespace {

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    return text.substr(i);
}

void MakeEmpty(GedcomLine& line) {
    line.length = 0;
    line.level = 0;
    line.id.clear();
    line.tag = TagCode::kUnknown;
    line.value.clear();
}

bool IsContinuation(TagCode tag) {
    return tag == TagCode::kCont || tag == TagCode::kConc;
}

}  // namespace

GedcomReader::GedcomReader(const std::string& path)
    : GedcomReader(TextFileReader(path, CurrentWindowManager())) {}

GedcomReader::GedcomReader(TextFileReader file)
    : file_(std::make_unique<TextFileReader>(std::move(file))) {
    file_->DetectSignature();
    // The first line goes straight into the current line; the header step fills the look-ahead.
    ReadLine(current_);
    ReadHeader(*this);
}

GedcomReader::~GedcomReader() = default;

bool GedcomReader::ReadLine(GedcomLine& line) {
    while (!inputEnded_) {
        if (file_->AtEnd()) {
            inputEnded_ = true;
            break;
        }
        file_->ReadLine(text_);
        const std::string_view text = SkipBlanks(text_);
        // Blank lines are passed over, and so are lines of one character: a GEDCOM line needs
        // a level and a tag, and keeping the previous fields would repeat that line.
        if (text.size() < 2) {
            continue;
        }
        line.length = text.size();
        SplitGedcomLine(text, line);
        if (line.tag == TagCode::kTrlr) {
            inputEnded_ = true;
            break;
        }
        return true;
    }
    MakeEmpty(line);
    return false;
}

void GedcomReader::Advance() {
    // Swapping instead of copying keeps both lines' buffers in use.
    std::swap(current_, lookAhead_);
    ReadLine(lookAhead_);
    // Levels are never negative, so level - 1 cannot overflow where level + 1 could.
    while (lookAhead_.length != 0 && IsContinuation(lookAhead_.tag) &&
           lookAhead_.level - 1 == current_.level) {
        if (lookAhead_.tag == TagCode::kCont && !current_.value.empty()) {
            current_.value.push_back('\n');
        }
        current_.value.append(lookAhead_.value);
        ReadLine(lookAhead_);
    }
}

void GedcomReader::SkipDeeperThan(int level) {
    while (lookAhead_.length != 0 && lookAhead_.level > level) {
        ReadLine(lookAhead_);
    }
    Advance();
}

bool GedcomReader::ValueAsPointer(std::string& id) const {
    std::string_view pointer;
    const bool isPointer = PointerInValue(current_.value, pointer);
    id.assign(pointer.data(), pointer.size());
    return isPointer;
}

}  // namespace tavorin
