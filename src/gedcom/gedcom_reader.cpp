#include "gedcom/gedcom_reader.h"

#include <system_error>
#include <thread>
#include <utility>

#include "charset/character_set.h"
#include "gedcom/header.h"
#include "gedcom/line_pipeline.h"
#include "gedcom/text_file_reader.h"
#include "services/current_window_manager.h"

namespace tavorin {

namespace {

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
    ForgetConversions();
    // The first line goes straight into the current line; the header step fills the look-ahead.
    ReadLine(*current_);
    ReadHeader(*this);
    StartPipeline();
}

void GedcomReader::StartPipeline() {
    // With a single processor the worker would only take turns with this thread.
    if (inputEnded_ || file_->IsWide16() || file_->IsWide32() ||
        std::thread::hardware_concurrency() <= 1) {
        return;
    }
    try {
        pipeline_ = std::make_unique<LinePipeline>(*file_);
    } catch (const std::system_error&) {
        // No thread to be had: the lines are read on this thread, as for wide files.
    }
}

GedcomReader::~GedcomReader() = default;

bool GedcomReader::ReadLine(GedcomLine& line, int deepestKept) {
    LinePipeline::Line cut;
    while (!inputEnded_) {
        if (!(pipeline_ ? pipeline_->Next(cut) : CutNextLine(*file_, cut))) {
            inputEnded_ = true;
            break;
        }
        // A line that is only passed over is not decoded.
        if (cut.parts.level > deepestKept) {
            continue;
        }
        line.length = cut.length;
        line.level = cut.parts.level;
        AssignId(cut.parts.id, line.id);
        ConvertValue(cut.parts.value, line.value);
        line.tag = cut.parts.tag;
        return true;
    }
    MakeEmpty(line);
    return false;
}

void GedcomReader::Advance() {
    std::swap(current_, lookAhead_);
    GedcomLine& current = *current_;
    GedcomLine& lookAhead = *lookAhead_;
    ReadLine(lookAhead);
    // Levels are never negative, so level - 1 cannot overflow where level + 1 could.
    while (lookAhead.length != 0 && IsContinuation(lookAhead.tag) &&
           lookAhead.level - 1 == current.level) {
        if (lookAhead.tag == TagCode::kCont && !current.value.empty()) {
            current.value.push_back('\n');
        }
        current.value.append(lookAhead.value);
        ReadLine(lookAhead);
    }
}

void GedcomReader::SkipDeeperThan(int level) {
    GedcomLine& lookAhead = *lookAhead_;
    if (lookAhead.length != 0 && lookAhead.level > level) {
        ReadLine(lookAhead, level);
    }
    Advance();
}

bool GedcomReader::ValueAsPointer(std::string& id) const {
    std::string_view pointer;
    const bool isPointer = PointerInValue(current_->value, pointer);
    id.assign(pointer.data(), pointer.size());
    return isPointer;
}

}  // namespace tavorin
