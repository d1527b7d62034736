#pragma once

#include "ui/Style.h"

// The small framed rewards of the power-up and result screens.
struct RewardIcon {
    const char* frame;
    float scale;
};
constexpr RewardIcon kGoldIcon{"ic-gold", 0.6f}, kExpIcon{"ic-xp", 0.7f}, kStarIcon{"ic-star", 0.9f};
constexpr engine::Size kRewardSlotSize{75, 75};

// Adds a frame to `slot`: the usual one, or a tile in the colour of an equipment class.
void addSlotFrame(engine::Node& slot, int equipmentClass = 0);
// Adds an icon and the text under it, and gives the text.
engine::Label* addSlotContent(engine::Node& slot, RewardIcon icon, std::string text, float textSize);
// Adds a shade with a tick.
engine::Node* addUsedMark(engine::Node& parent, engine::Size size, bool isShown);
