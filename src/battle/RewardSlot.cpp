#include "battle/RewardSlot.h"

#include "data/Commons.h"

using namespace engine;

void addSlotFrame(Node& slot, int equipmentClass) {
    equipmentClass > 0 ? addTile(slot, kRewardSlotSize, Commons::getClassColor(equipmentClass))
                       : addIcon(slot, "pwup-frame-small");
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
