#pragma once

#include <cstdint>

#include "gedcom/living_status.h"

namespace tavorin {

class Family;
class FamilyTree;
struct ExportOptions;

// What one export shows of the people who count as living, decided once when the export
// starts and read by every page writer (and anything else that publishes the tree, such as a
// search index): ask HidesDetails or HidesPerson of a record index.
//
// LivingPeople 0 shows everyone and everything. With 1 a living person keeps the name, the
// entry and the links, but none of their events, dates, places or notes appear; neither do
// the events and notes of a family in which either partner is living. With 2 a living person
// is left out altogether: no entry, no index row, no text-index line, no place in the surname
// counts; where a relative's entry or a chart would name them, "Living" stands in plain text.
class SitePrivacy {
  public:
    // Everyone shown.
    SitePrivacy() = default;
    // Decides for the individuals of `tree` by `options` (LivingPeople, LivingYears,
    // CurrentYear, where 0 is this year). Applies the living rule only when LivingPeople is
    // above 0.
    SitePrivacy(const FamilyTree& tree, const ExportOptions& options);

    // True when the events, dates, places and notes of individual `record` stay off the site.
    bool HidesDetails(std::int64_t record) const { return mode_ != 0 && status_.IsLiving(record); }
    // True when individual `record` stays off the site altogether, name included.
    bool HidesPerson(std::int64_t record) const { return mode_ == 2 && status_.IsLiving(record); }
    // True when the events and notes of `family` stay off the site: a partner's details do.
    bool HidesFamily(const Family& family) const;

    // 0, 1 or 2, as LivingPeople.
    int mode() const { return mode_; }
    // How many individuals count as living; 0 when everyone is shown.
    std::uint64_t LivingCount() const { return status_.LivingCount(); }

    // A privacy that shows everyone, for writers made without one.
    static const SitePrivacy& ShowEveryone();

  private:
    int mode_ = 0;
    LivingStatus status_;
};

// The living rule of an export with `options`: its LivingYears, its CurrentYear (0: this year by
// the system clock), restrictions honoured.
LivingRule LivingRuleOf(const ExportOptions& options);

// The text that stands for a hidden person.
inline constexpr const char* kLivingPlaceholder = "Living";

}  // namespace tavorin
