#include "gedcom/event_reader.h"

#include <cstddef>
#include <string>
#include <vector>

#include "events/event_kinds.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/note_reader.h"

namespace tavorin {

namespace {

// What ParseEvent collects before the event stores its texts in one block. Kept between
// calls so that reading an event allocates nothing once the buffers have grown.
struct ParseScratch {
    std::string date;
    std::string place;
    std::string witnessBytes;
    std::vector<std::size_t> witnessEnds;

    void Reset() {
        date.clear();
        place.clear();
        witnessBytes.clear();
        witnessEnds.clear();
    }
};

ParseScratch& Scratch() {
    static thread_local ParseScratch scratch;
    return scratch;
}

// A sub-line that only some kinds read (CAUS of a death, TYPE of a miscellaneous event);
// the line and its subtree are passed over afterwards in every case.
void ParseKindSubTag(GenEvent& event, GedcomReader& reader) {
    const EventKind kind = event.GetKind();
    if (kind == EventKind::Died && reader.Tag() == TagCode::kCaus) {
        static_cast<DiedEvent&>(event).SetCause(reader.Value());
    } else if ((kind == EventKind::Misc || kind == EventKind::MiscFam) &&
               reader.Tag() == TagCode::kType) {
        static_cast<MiscEvent&>(event).SetType(reader.Value());
    }
    reader.SkipSubtree();
}

}  // namespace

void ParseEvent(GenEvent& event, IdMap& noteIds, GedcomReader& reader) {
    const int level = reader.Level();
    if (event.HasDateOrPlace() || event.HasNote()) {
        reader.SkipDeeperThan(level);
        return;
    }
    reader.Advance();
    if (reader.AtEnd()) {
        return;
    }
    ParseScratch& scratch = Scratch();
    scratch.Reset();
    bool found = false;
    while (reader.Level() > level) {
        switch (reader.Tag()) {
            case TagCode::kDate:
                scratch.date.assign(reader.Value());
                found = true;
                reader.SkipSubtree();
                break;
            case TagCode::kPlac:
                scratch.place.assign(reader.Value());
                found = true;
                reader.SkipSubtree();
                break;
            case TagCode::kNote:
                ParseNote(event.MutableNote(), noteIds, reader);
                break;
            case TagCode::kWitn: {
                scratch.witnessBytes.append(reader.Value());
                scratch.witnessEnds.push_back(scratch.witnessBytes.size());
                found = true;
                const int witnessLevel = reader.Level();
                reader.Advance();
                // Only the first line below the _WITN line is passed over with its subtree; a
                // second line at that depth is read as a sub-line of the event.
                if (!reader.AtEnd() && reader.Level() > witnessLevel) {
                    reader.SkipSubtree();
                }
                break;
            }
            default:
                ParseKindSubTag(event, reader);
                break;
        }
        if (reader.AtEnd()) {
            break;
        }
    }
    if (!found) {
        return;
    }
    event.SetParsedTexts(scratch.date, scratch.place, scratch.witnessBytes, scratch.witnessEnds);
}

}  // namespace tavorin
