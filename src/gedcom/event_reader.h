#pragma once

namespace tavorin {

class GedcomReader;
class GenEvent;
class IdMap;

// Reads an event's sub-record into `event`. Call it right after creating the event, with the
// reader on the event's own line; returns with the reader on the first line after the
// sub-record. Handles DATE and PLAC (a later one replaces an earlier one), NOTE (through the
// event's note holder, with `noteIds` mapping pointers) and _WITN; a CAUS line of a DiedEvent
// sets the cause and a TYPE line of a MiscEvent (or MiscFamEvent) the type, even to an empty
// value; every other sub-line is passed over with its subtree. An event that already holds a
// date, place or note only skips the sub-record. Raises nothing of its own.
void ParseEvent(GenEvent& event, IdMap& noteIds, GedcomReader& reader);

}  // namespace tavorin
