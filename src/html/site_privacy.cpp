/*
 * Decides once per export who counts as living. The constructor clamps LivingPeople into 0..2 and,
 * unless the mode is 0, builds a LivingStatus from the tree under the rule LivingRuleOf derives
 * from the options. The Hides queries then combine the mode with that status.
 */
#include "html/site_privacy.h"

#include <algorithm>

#include "gedcom/family.h"
#include "settings/export_options.h"

namespace tavorin {

SitePrivacy::SitePrivacy(const FamilyTree& tree, const ExportOptions& options)
    : mode_(std::clamp(options.LivingPeople, 0, 2)) {
    if (mode_ == 0) {
        return;
    }
    status_ = LivingStatus(tree, LivingRuleOf(options));
}

LivingRule LivingRuleOf(const ExportOptions& options) {
    LivingRule rule;
    rule.livingYears = options.LivingYears;
    rule.currentYear = options.CurrentYear != 0 ? options.CurrentYear : SystemCurrentYear();
    rule.honourRestrictions = true;
    return rule;
}

bool SitePrivacy::HidesFamily(const Family& family) const {
    return mode_ != 0 && (status_.IsLiving(family.husband()) || status_.IsLiving(family.wife()));
}

const SitePrivacy& SitePrivacy::ShowEveryone() {
    static const SitePrivacy everyone;
    return everyone;
}

}  // namespace tavorin
