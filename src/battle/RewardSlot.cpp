#include "battle/RewardSlot.h"

#include "data/Commons.h"

#include <fmt/core.h>

using namespace engine;

void addSlotFrame(Node& slot, int equipmentClass) {
    // A drop's frame is the gold slot's, with a well in its class's colour; there is one for each of the five classes.
    constexpr int kClassCount = 5;
    const bool isDrop = equipmentClass >= 1 && equipmentClass <= kClassCount;
    addIcon(slot, isDrop ? fmt::format("pwup-frame-class-{}", equipmentClass) : "pwup-frame-small");
}

Label* addSlotContent(Node& slot, RewardIcon icon, std::string text, float textSize) {
    constexpr Vec2 kCaptionAt{0, -25};
    addIcon(slot, icon.frame, {0, 10}, icon.scale);
    // Pale gold does not read on the pale tiles of the lower equipment classes, so every caption sits on a plate.
    Image* plate = named(addTile(slot, {kRewardSlotSize.width - 6, textSize + 6}, palette::kInk, kCaptionAt), "plate");
    plate->setOpacity(190);
    Label* label = named(addLabel(slot, std::move(text), textSize, kCaptionAt, palette::kPaleGold), "text");
    label->setMaxWidth(kRewardSlotSize.width + 10);
    return label;
}

Node* addUsedMark(Node& parent, Size size, bool isShown) {
    Image* shade = named(addTile(parent, size, kBlack), "used");
    shade->setOpacity(200);
    shade->setVisible(isShown);
    addIcon(*shade, "ic-used", size.center());
    return shade;
}
