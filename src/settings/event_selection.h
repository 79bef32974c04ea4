#pragma once

// The include flag of each of the 42 GEDCOM event kinds: whether events of that kind appear on
// the generated pages. The flags are program-wide values, all true at program start; the main
// window loads them from section GEDCOM_EVENTS of the settings file and the options sheet
// changes them. Each event kind asks its own flag whenever it is asked whether it is included,
// so a change holds for every later export. Used from the user-interface thread only.

#include <array>
#include <string_view>

namespace tavorin {

class IniFile;

// Which options page shows a flag's check box.
enum class EventPage { Individual, Marriage };

// The flags in index order, which is also the order of loading, saving and migration:
// X(key, page, check box id, label, tooltip). The INI key is the flag's name.
#define TAVORIN_EVENT_FLAGS(X)                                          \
    X(Name, Individual, 1070, "NAME", "Name (Also known as)")           \
    X(Even, Individual, 1041, "EVEN", "Miscellaneous Events")           \
    X(Deat, Individual, 1052, "DEAT", "Death")                          \
    X(Occu, Individual, 1055, "OCCU", "Occupation")                     \
    X(Birt, Individual, 1045, "BIRT", "Birth")                          \
    X(Bapm, Individual, 1046, "BAPM", "Baptism")                        \
    X(Bapl, Individual, 1042, "BAPL", "LDS Baptism")                    \
    X(Chr, Individual, 1050, "CHR", "Christening")                      \
    X(Chra, Individual, 1051, "CHRA", "Adult Christening")              \
    X(Barm, Individual, 1047, "BARM", "Bar Mitzvah")                    \
    X(Basm, Individual, 1048, "BASM", "Bas Mitzvah")                    \
    X(Grad, Individual, 1053, "GRAD", "Graduation")                     \
    X(Resi, Individual, 1040, "RESI", "Residence")                      \
    X(Addr, Individual, 1054, "ADDR", "Address")                        \
    X(Buri, Individual, 1049, "BURI", "Burial")                         \
    X(Endl, Individual, 1068, "ENDL", "Endowment")                      \
    X(Slgc, Individual, 1069, "SLGC", "Sealing To Child")               \
    X(Adop, Individual, 1039, "ADOP", "Adoption")                       \
    X(Bles, Individual, 1056, "BLES", "Blessing")                       \
    X(Conf, Individual, 1057, "CONF", "Confirmation")                   \
    X(Crem, Individual, 1058, "CREM", "Cremation")                      \
    X(Emig, Individual, 1059, "EMIG", "Emmigration")                    \
    X(Fcom, Individual, 1060, "FCOM", "First Communion")                \
    X(Immi, Individual, 1061, "IMMI", "Immigration")                    \
    X(Natu, Individual, 1062, "NATU", "Naturalization")                 \
    X(Ordn, Individual, 1063, "ORDN", "Ordination")                     \
    X(Prob, Individual, 1066, "PROB", "Probate")                        \
    X(Reti, Individual, 1064, "RETI", "Retirement")                     \
    X(Will, Individual, 1067, "WILL", "Will")                           \
    X(Cens, Individual, 1065, "CENS", "Census")                         \
    X(Marr, Marriage, 1043, "MARR", "Marriage")                         \
    X(Div, Marriage, 1042, "DIV", "Divorce")                            \
    X(MarrCens, Marriage, 1052, "CENS", "Census")                       \
    X(Anul, Marriage, 1038, "ANUL", "Marriage Annulment")               \
    X(Divf, Marriage, 1044, "DIVF", "Divorce Filed")                    \
    X(Enga, Marriage, 1045, "ENGA", "Engagement")                       \
    X(Marc, Marriage, 1046, "MARC", "Marriage Contract")                \
    X(Marl, Marriage, 1047, "MARL", "Marriage License")                 \
    X(Mars, Marriage, 1048, "MARS", "Marriage Settlement")              \
    X(Marb, Marriage, 1049, "MARB", "Marriage Bann")                    \
    X(EvenFam, Marriage, 1050, "EVEN", "Miscellaneous Marriage Events") \
    X(Slgs, Marriage, 1051, "SLGS", "Sealing to Spouse")

// A flag by name; the value is its index.
enum class EventFlag : int {
#define TAVORIN_EVENT_FLAG_ENUM(key, page, id, label, tip) key,
    TAVORIN_EVENT_FLAGS(TAVORIN_EVENT_FLAG_ENUM)
#undef TAVORIN_EVENT_FLAG_ENUM
};

inline constexpr int kEventFlagCount = 42;

// What the options sheet and the settings file know about one flag.
struct EventFlagInfo {
    std::string_view key;      // INI key in section GEDCOM_EVENTS
    EventPage page;            // options page of its check box
    int checkBoxId;            // check box control id on that page
    std::string_view label;    // check box text
    std::string_view tooltip;  // check box tooltip
};

// The flags' descriptions in index order.
inline constexpr std::array<EventFlagInfo, kEventFlagCount> kEventFlags = {{
#define TAVORIN_EVENT_FLAG_INFO(key, page, id, label, tip) {#key, EventPage::page, id, label, tip},
    TAVORIN_EVENT_FLAGS(TAVORIN_EVENT_FLAG_INFO)
#undef TAVORIN_EVENT_FLAG_INFO
}};

inline constexpr std::string_view kEventSelectionSection = "GEDCOM_EVENTS";

// The current value of the flag at `index`, through the accessor table.
// Throws std::out_of_range unless 0 <= index < kEventFlagCount.
bool IsEventEnabled(int index);
// Sets the flag at `index`, through the accessor table.
// Throws std::out_of_range unless 0 <= index < kEventFlagCount.
void SetEventEnabled(int index, bool enabled);

bool IsEventEnabled(EventFlag flag);
void SetEventEnabled(EventFlag flag, bool enabled);

// One getter and one setter per flag, named after its key: IsBirtEnabled(), SetBirtEnabled(bool),
// IsMarrCensEnabled(), ... The event kinds call their own getter directly.
#define TAVORIN_EVENT_FLAG_ACCESSORS(key, page, id, label, tip) \
    bool Is##key##Enabled();                                    \
    void Set##key##Enabled(bool enabled);
TAVORIN_EVENT_FLAGS(TAVORIN_EVENT_FLAG_ACCESSORS)
#undef TAVORIN_EVENT_FLAG_ACCESSORS

// The getter and setter of one flag.
struct EventFlagAccessor {
    bool (*get)();
    void (*set)(bool);
};

// The accessors of all flags, in index order.
extern const std::array<EventFlagAccessor, kEventFlagCount> kEventFlagAccessors;

// All flags at once, in index order (for the options sheet, and for tests that must restore
// the flags they change).
using EventSelectionValues = std::array<bool, kEventFlagCount>;
EventSelectionValues GetEventSelection();
void SetEventSelection(const EventSelectionValues& values);

// Reads all 42 flags from section GEDCOM_EVENTS: a missing key leaves its flag on; otherwise the
// value is read as a number (up to 9 bytes), and anything but a non-zero number, an empty value
// included, turns the flag off.
void LoadEventSelection(const IniFile& file);

// Writes each flag's key as "1" or "0" in index order, then sets the flags to `values`.
void SaveEventSelection(IniFile& file, const EventSelectionValues& values);

// The index of the flag whose key equals `key` without regard to case, or -1.
int FindEventFlag(std::string_view key);

}  // namespace tavorin
