// The distribution channel in the installer's file name and the order in
// which the add-on offers are carried out. No system calls.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/fixed_text.h"
#include "core/manifest.h"

// The channel id: in "...\setup+a1b2.exe", the text after the first "+" of the
// file name up to the last "." of the path. At most 299 bytes.
using ChannelId = FixedText<300>;

// False when the file name has no "+", when no "." follows it with at least
// one character between them, or when the id does not fit.
bool ExtractChannelId(std::string_view installerPath, ChannelId& id);

// What the add-on step does for one slot.
struct AddonAction {
    enum Kind { RunCommand, ReportDeclined } What;
    int Slot;
};
struct AddonPlan {
    std::array<AddonAction, kAddonSlots> Actions;
    std::size_t Count = 0;
};

// Slots are taken in order: a selected slot runs its command; an unselected
// slot that was shown (index below offerCount) reports the decline; the first
// unselected slot that was not shown ends the plan.
AddonPlan PlanAddonOffers(const int (&selected)[kAddonSlots], int offerCount);
