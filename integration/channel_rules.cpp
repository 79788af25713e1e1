/*
 * Pure text rules for the channel and add-on steps. One finds the channel id inside the installer
 * path; the other turns the add-on selection array into an ordered action list.
 */
#include "integration/channel_rules.h"

#include "core/cp936.h"

bool ExtractChannelId(std::string_view installerPath, ChannelId& id) {
    // The file name starts after the last separator; a "\" that is the trail
    // byte of a double-byte character does not count.
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < installerPath.size(); ++i) {
        if (cp936::IsSeparatorAt(installerPath, i) && installerPath[i] == '\\') nameStart = i + 1;
    }
    const std::size_t plus = installerPath.find('+', nameStart);
    // The last dot is searched across the whole path, not just the file name. In "C:\a.b\setup+x"
    // the dot comes before the plus, so no id is found.
    const std::size_t dot = installerPath.rfind('.');
    // Example: "...\setup+a1b2.exe" has the dot five bytes after the plus, so the id is the four
    // bytes "a1b2". In "setup+.exe" the dot is plus + 1, so the name is refused.
    if (plus == std::string_view::npos || dot == std::string_view::npos || dot < plus + 2) return false;
    return id.Assign(installerPath.substr(plus + 1, dot - plus - 1));
}

AddonPlan PlanAddonOffers(const int (&selected)[kAddonSlots], int offerCount) {
    AddonPlan plan;
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        if (selected[slot] != 0) {
            plan.Actions[plan.Count++] = {AddonAction::RunCommand, slot};
        } else if (slot >= offerCount) {
            break;
        } else {
            plan.Actions[plan.Count++] = {AddonAction::ReportDeclined, slot};
        }
    }
    return plan;
}
