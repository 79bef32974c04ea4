/*
 * Turns the TAVORIN_OPTION_SETTINGS rows into a constant array of OptionSetting and routes every
 * option read and write through it. FieldTarget and ProgramTarget generate captureless lambdas
 * that reach a WindowSettings member or a getter and setter pair. Lookups scan the array by
 * section and key; numeric setters turn Bool values into 0 or 1 and clamp to the row's range
 * before storing.
 */
#include "settings/option_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "settings/gendex_options.h"
#include "settings/ini_file.h"
#include "settings/note_options.h"
#include "settings/partition_options.h"
#include "settings/window_settings.h"

namespace tavorin {

namespace {

// A value of type T as the table's number or text.
template <typename T>
constexpr bool kIsText = std::is_convertible_v<T, std::string_view>;

template <typename T>
long long ToNumber(const T& value) {
    return static_cast<long long>(value);
}

template <typename T>
T FromNumber(long long value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else {
        // Narrower types take the number modulo their range, as any conversion does.
        return static_cast<T>(value);
    }
}

// The part of WindowSettings that holds a field: the settings themselves or their
// ExportOptions.
template <typename Owner>
Owner& OwnerOf(WindowSettings& window) {
    // Chosen at compile time, so only the returned branch is instantiated; every Owner other than
    // WindowSettings must be the type of window.Export.
    if constexpr (std::is_same_v<Owner, WindowSettings>) {
        return window;
    } else {
        return window.Export;
    }
}

template <typename Owner>
const Owner& OwnerOf(const WindowSettings& window) {
    if constexpr (std::is_same_v<Owner, WindowSettings>) {
        return window;
    } else {
        return window.Export;
    }
}

// A field of WindowSettings: `Member` points to a member of `Owner`.
template <typename Owner, auto Member>
constexpr OptionTarget FieldTarget() {
    using T = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
    // Only one pair is filled, the text pair for a member convertible to string_view and the
    // number pair for the rest; the other two pointers stay null, so callers pick the pair by the
    // option's type.
    OptionTarget target;
    if constexpr (kIsText<T>) {
        target.text = [](const WindowSettings& window) {
            return std::string(OwnerOf<Owner>(window).*Member);
        };
        target.setText = [](WindowSettings& window, std::string_view value) {
            (OwnerOf<Owner>(window).*Member).assign(value);
        };
    } else {
        target.number = [](const WindowSettings& window) {
            return ToNumber(OwnerOf<Owner>(window).*Member);
        };
        target.setNumber = [](WindowSettings& window, long long value) {
            OwnerOf<Owner>(window).*Member = FromNumber<T>(value);
        };
    }
    return target;
}

// A program-wide value with its getter and setter.
template <typename T>
struct SetterArgument;
// Matches only setters of the form void(T) and reads T from them; the primary template is left
// undefined, so any other setter fails to compile.
template <typename T>
struct SetterArgument<void (*)(T)> {
    using type = std::remove_cvref_t<T>;
};

template <auto Get, auto Set>
constexpr OptionTarget ProgramTarget() {
    using T = typename SetterArgument<decltype(Set)>::type;
    OptionTarget target;
    if constexpr (kIsText<T>) {
        target.text = [](const WindowSettings&) { return std::string(Get()); };
        target.setText = [](WindowSettings&, std::string_view value) { Set(value); };
    } else {
        target.number = [](const WindowSettings&) { return ToNumber(Get()); };
        // The number is narrowed to the setter's parameter type: SetWrapNotesAt takes a uint16_t,
        // so 65537 becomes 1, since WrapNotesAt has no bound to stop it.
        target.setNumber = [](WindowSettings&, long long value) { Set(FromNumber<T>(value)); };
    }
    return target;
}

// The range columns of the option list hold a bound, or kAny for none.
constexpr long long kAny = 0;
// The row macro passes each bound twice, stringized and as a value; a row writing kAny spells
// "kAny" and gets the full range even though kAny itself is 0, while a literal 0, as
// DescendentIndent has, stays a real lower bound.
constexpr long long RangeMin(std::string_view spelled, long long bound) {
    return spelled == "kAny" ? std::numeric_limits<long long>::min() : bound;
}
constexpr long long RangeMax(std::string_view spelled, long long bound) {
    return spelled == "kAny" ? std::numeric_limits<long long>::max() : bound;
}

// clang-format off
#define InExport(member) FieldTarget<ExportOptions, &ExportOptions::member>()
#define InWindow(member) FieldTarget<WindowSettings, &WindowSettings::member>()
#define InProgram(get, set) ProgramTarget<&get, &set>()
// Each row becomes one OptionSetting plus a comma, so std::array deduces its size from the row
// count; section and default reach the table through ini::k<name>, not from the row here.
#define TAVORIN_OPTION_ROW(name, section, defaultValue, type, min, max, saving, target) \
    OptionSetting{ini::k##name, OptionType::type, RangeMin(#min, min), RangeMax(#max, max), \
                  OptionSaving::saving, target},
// clang-format on

const std::array kOptions = {TAVORIN_OPTION_SETTINGS(TAVORIN_OPTION_ROW)};

#undef TAVORIN_OPTION_ROW
#undef InProgram
#undef InWindow
#undef InExport

// Bool rows span the whole long long range, so only bounded Int rows change; for example,
// LivingYears 0 becomes 1 and 1500 becomes 999.
long long Clamp(const OptionSetting& option, long long value) {
    return std::clamp(value, option.min, option.max);
}

}  // namespace

std::span<const OptionSetting> OptionSettings() {
    return kOptions;
}

// Linear search on exact section and key bytes, unlike FindSettingKey, which ignores case; no
// match throws.
const OptionSetting& OptionOf(const SettingKey& key) {
    for (const OptionSetting& option : kOptions) {
        if (option.key.key == key.key && option.key.section == key.section) {
            return option;
        }
    }
    throw std::out_of_range("Not an option: " + std::string(key.key));
}

long long GetOptionNumber(const WindowSettings& window, const SettingKey& key) {
    // Only for Bool and Int options; a Text option's number pointer is null.
    return OptionOf(key).target.number(window);
}

bool GetOptionBool(const WindowSettings& window, const SettingKey& key) {
    return GetOptionNumber(window, key) != 0;
}

std::string GetOptionText(const WindowSettings& window, const SettingKey& key) {
    return OptionOf(key).target.text(window);
}

void SetOptionNumber(WindowSettings& window, const SettingKey& key, long long value) {
    const OptionSetting& option = OptionOf(key);
    // A Bool collapses to 1 before clamping, so 5 stores 1.
    if (option.type == OptionType::Bool) {
        value = value != 0 ? 1 : 0;
    }
    option.target.setNumber(window, Clamp(option, value));
}

void SetOptionText(WindowSettings& window, const SettingKey& key, std::string_view value) {
    OptionOf(key).target.setText(window, value);
}

std::string OptionFileText(const OptionSetting& option, const WindowSettings& window) {
    switch (option.type) {
        case OptionType::Bool:
            return option.target.number(window) != 0 ? "1" : "0";
        case OptionType::Int:
            return std::to_string(option.target.number(window));
        // Text leaves the switch and is returned from the text pair below.
        case OptionType::Text:
            break;
    }
    return option.target.text(window);
}

void SetOptionFromFileText(const OptionSetting& option, std::string_view text,
                           WindowSettings& window) {
    if (option.type == OptionType::Text) {
        option.target.setText(window, text);
        return;
    }
    // Text without leading digits parses as 0, and the clamp then raises it to the row's minimum;
    // for example, an empty IndividualsPerFile entry becomes 1.
    long long value = ParseSettingInt(text);
    if (option.type == OptionType::Bool) {
        value = value != 0 ? 1 : 0;
    }
    option.target.setNumber(window, Clamp(option, value));
}

}  // namespace tavorin
