/*
 * Keeps the event include flags in one function-local static array and gives each entry of
 * TAVORIN_EVENT_FLAGS its own generated getter and setter. kEventFlagAccessors points at those
 * functions in list order, so index i, EventFlag value i and kEventFlags[i] all name the same
 * flag. Index access, the EventFlag overloads, loading and saving all pass through that table and
 * through CheckIndex.
 */
#include "settings/event_selection.h"

#include <stdexcept>
#include <string>

#include "services/text_helpers.h"
#include "settings/ini_file.h"
#include "settings/setting_keys.h"

namespace tavorin {

namespace {

// Program-wide flags, all on until the settings are loaded.
EventSelectionValues& Flags() {
    // The lambda runs once, on the first call, so any flag read before the settings load is on.
    static EventSelectionValues flags = [] {
        EventSelectionValues all{};
        all.fill(true);
        return all;
    }();
    return flags;
}

void CheckIndex(int index) {
    if (index < 0 || index >= kEventFlagCount) {
        throw std::out_of_range("event flag index out of range: " + std::to_string(index));
    }
}

}  // namespace

#define TAVORIN_EVENT_FLAG_DEFINE(key, page, id, label, tip) \
    bool Is##key##Enabled() {                                \
        return Flags()[static_cast<int>(EventFlag::key)];    \
    }                                                        \
    void Set##key##Enabled(bool enabled) {                   \
        Flags()[static_cast<int>(EventFlag::key)] = enabled; \
    }
// Expands to one Is…Enabled and Set…Enabled pair per list entry, each reading or writing the slot
// given by its own enum value.
TAVORIN_EVENT_FLAGS(TAVORIN_EVENT_FLAG_DEFINE)
#undef TAVORIN_EVENT_FLAG_DEFINE

const std::array<EventFlagAccessor, kEventFlagCount> kEventFlagAccessors = {{
#define TAVORIN_EVENT_FLAG_ACCESSOR(key, page, id, label, tip) \
    {&Is##key##Enabled, &Set##key##Enabled},
    TAVORIN_EVENT_FLAGS(TAVORIN_EVENT_FLAG_ACCESSOR)
#undef TAVORIN_EVENT_FLAG_ACCESSOR
}};

bool IsEventEnabled(int index) {
    CheckIndex(index);
    return kEventFlagAccessors[index].get();
}

void SetEventEnabled(int index, bool enabled) {
    CheckIndex(index);
    kEventFlagAccessors[index].set(enabled);
}

bool IsEventEnabled(EventFlag flag) {
    return IsEventEnabled(static_cast<int>(flag));
}

void SetEventEnabled(EventFlag flag, bool enabled) {
    SetEventEnabled(static_cast<int>(flag), enabled);
}

EventSelectionValues GetEventSelection() {
    return Flags();
}

void SetEventSelection(const EventSelectionValues& values) {
    Flags() = values;
}

void LoadEventSelection(const IniFile& file) {
    for (int index = 0; index < kEventFlagCount; ++index) {
        const SettingKey key = EventSettingKey(index);
        const std::string value =
            ReadSetting(file, key.section, key.key, key.defaultValue, key.bufferSize);
        // A missing key falls back to EventSettingKey's default; a parsed value of zero turns the
        // flag off, and any other number turns it on.
        SetEventEnabled(index, ParseSettingInt(value) != 0);
    }
}

void SaveEventSelection(IniFile& file, const EventSelectionValues& values) {
    for (int index = 0; index < kEventFlagCount; ++index) {
        const SettingKey key = EventSettingKey(index);
        // Writes the file entry first and then the program-wide flag, so after the loop the flags
        // equal `values`.
        file.Set(key.section, key.key, values[index] ? "1" : "0");
        SetEventEnabled(index, values[index]);
    }
}

int FindEventFlag(std::string_view key) {
    for (int index = 0; index < kEventFlagCount; ++index) {
        // Matches the enum-style key, not the GEDCOM tag shown as the label: "cens" returns 29
        // (Cens), and only "MarrCens" reaches 32. The first match in index order wins.
        if (EqualsIgnoreCase(kEventFlags[index].key, key)) {
            return index;
        }
    }
    return -1;
}

}  // namespace tavorin
