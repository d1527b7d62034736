/*
 * Shows what a stage gives and lets the player choose power-ups for it. The choice lives in the
 * stage manager's powerUps set, which the cards fill and empty as they are tapped. Nothing is
 * taken from the saved stock until the start button is clicked, and the set stays filled after
 * that because ResultLayer reads it to work out the earnings.
 */
#include "battle/PowerUpLayer.h"

#include "app/Navigation.h"
#include "battle/RewardSlot.h"
#include "battle/stages/StageManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/quests/QuestManager.h"
#include "services/SoundUtils.h"

using namespace engine;

namespace {

constexpr float kSlotStep = 100, kPowerUpStep = 150;
constexpr std::array kStarConditions{"Passed", "HP > 50%", "HP > 80%"};
constexpr std::array<const char*, kPowerUpCount> kPowerUpLabels{"10% DEF", "+10% ATK", "+10% HP", "x2 EXP", "x2 Gold"};
constexpr RewardIcon kDropIcon{"ic-mask", 0.8f};

} // namespace

bool PowerUpLayer::init() {
    BaseLayer::init();
    // Each opening starts with an empty choice, which matches the hidden marks on the new cards.
    stages().clearPowerUps();
    label("titleText")
        ->setText(trf("key_title_zone_stage", static_cast<int>(stages().zoneIndex) + 1,
                      static_cast<int>(stages().stageIndex) + 1));
    addRewards();
    for (int id = 0; id < kPowerUpCount; ++id)
        addPowerUp(id);
    widget("playButton")->onClick(onStartStageClicked);
    return true;
}

void PowerUpLayer::addRewards() {
    Node* strip = widget<Node>("rewardNode");
    const auto addSlot = [&](RewardIcon icon, const std::string& text, float textSize, bool isEarned,
                             int equipmentClass = 0) {
        Node* slot = strip->add(make<Node>());
        // The slot is already a child when it is counted, hence the minus one: the first goes to 0
        // and the third to 200.
        slot->setX(kSlotStep * static_cast<float>(strip->children().size() - 1));
        addSlotFrame(*slot, equipmentClass);
        addSlotContent(*slot, icon, text, textSize);
        addUsedMark(*slot, kRewardSlotSize, isEarned);
    };
    // The saved stars decide which rewards are marked as earned. With 2 stars, gold, experience
    // and the first two stars are covered, and the third star is open.
    const int stars = save().getIntAt(SaveKey::StageStars, stages().getCurrentStageLevel());
    addSlot(kGoldIcon, std::to_string(stages().getCurrentGoldReward()), 18, stars > 0);
    addSlot(kExpIcon, std::to_string(stages().getCurrentExpReward()), 18, stars > 0);
    for (int star = 0; star < std::ssize(kStarConditions); ++star)
        addSlot(kStarIcon, kStarConditions[star], 14, stars > star);
    int equipmentClass = 0;
    // The class is the entry's place counted from 1, so it advances for a zero too: 0, 20, 5 shows
    // slots for classes 2 and 3 only.
    for (const int percent : stages().getCurrentEquipDrops())
        if (++equipmentClass; percent > 0)
            addSlot(kDropIcon, std::to_string(percent) + "%", 18, false, equipmentClass);
    // Five slots have offsets from 0 to 400, so the strip goes to 440 and its middle falls on 640.
    strip->setX(640 - kSlotStep * static_cast<float>(strip->children().size() - 1) / 2);
}

void PowerUpLayer::addPowerUp(int id) {
    const int count = save().getIntAt(SaveKey::PowerUpCounts, id);
    Node* card = widget<Node>("pwupNode")->add(make<Node>());
    card->setX(kPowerUpStep * static_cast<float>(id));
    Image* frame = named(addIcon(*card, "pwup-frame"), "powerUp-" + std::to_string(id));
    addIcon(*card, "ic-pwup-" + std::to_string(id + 1));
    addLabel(*card, kPowerUpLabels[id], 20, {0, 50}, palette::kGold);
    Label* stock = addLabel(*card, std::to_string(count), 20, {0, -50}, palette::kPaleGold);
    Node* chosen = addUsedMark(*card, frame->size(), false);

    // A card with no stock cannot be chosen, which keeps the saved count from dropping below zero
    // at the start.
    frame->setTouchable(count > 0);
    // The count is copied as it was when the card was built. The text only previews the stock: 3
    // becomes 2 when chosen and 3 again when not.
    frame->onClick([=] {
        SoundUtils::playSound(sfx::kTap);
        chosen->setVisible(!chosen->isVisible());
        chosen->isVisible() ? stages().addPowerUp(id) : stages().removePowerUp(id);
        stock->setText(std::to_string(chosen->isVisible() ? count - 1 : count));
    });
}

void PowerUpLayer::onStartStageClicked() {
    if (!stages().powerUps.empty()) {
        // Lasts to the end of this block, so it covers both the quest progress and the reduced
        // counts.
        const SaveManager::Transaction use;
        quests().updateQuest(QuestItemType::UsePowerUps, static_cast<int>(stages().powerUps.size()));
        std::vector<int> counts = save().getIntVec(SaveKey::PowerUpCounts);
        for (const size_t id : stages().powerUps)
            --counts[id];
        save().setIntVec(SaveKey::PowerUpCounts, counts);
    }
    Navigation::loadAndShow(Destination::Battle);
}
