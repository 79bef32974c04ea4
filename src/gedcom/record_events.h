#pragma once

#include <memory>
#include <string_view>

#include "events/gen_event.h"
#include "gedcom/tag_table.h"

namespace tavorin {

// The event that an event line of an INDI record creates: BIRT a BirthEvent, DEAT a
// DiedEvent, OCCU and ADDR a kind holding `value`, EVEN and FACT a MiscEvent holding `value`
// with the type "Event" or "Fact", and so on for every individual event tag. Null for a tag
// that is no event of a person (FAMS, SEX, MARR, ...). The event is not parsed yet.
std::unique_ptr<GenEvent> MakeIndividualEvent(TagCode tag, std::string_view value);

// The same for an event line of a FAM record: MARR, DIV, ANUL, DIVF, CENS, ENGA, MARB, MARC,
// MARL, MARS, SLGS, and EVEN and FACT as a MiscFamEvent. Null for any other tag.
std::unique_ptr<GenEvent> MakeFamilyEvent(TagCode tag, std::string_view value);

}  // namespace tavorin
