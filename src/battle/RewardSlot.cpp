#include "battle/RewardSlot.h"

#include "data/Commons.h"

using namespace engine;

void addSlotFrame(Node& slot, int equipmentClass) {
    equipmentClass > 0 ? addTile(slot, kRewardSlotSize, Commons::getClassColor(equipmentClass))
                       : addIcon(slot, "pwup-frame-small");
}

Label* addSlotContent(Node& slot, RewardIcon icon, std::string text, float textSize) {
    addIcon(slot, icon.frame, {0, 10}, icon.scale);
    Label* label = named(addLabel(slot, std::move(text), textSize, {0, -25}, palette::kPaleGold), "text");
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
