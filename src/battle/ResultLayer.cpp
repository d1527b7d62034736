/*
 * Settles a finished stage and shows the result. The order in init matters: unlocking may add the
 * stage's rewards to base_, drops are rolled before the slots that show them, and those slots must
 * exist before reward() writes totals into their labels. base_ holds the earnings before
 * power-ups, and granted_ the sum given so far. A watched video leads to another call of reward(),
 * this time with base_ itself.
 */
#include "battle/ResultLayer.h"

#include "app/DifficultyManager.h"
#include "app/Navigation.h"
#include "battle/RewardSlot.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/render/Texture.h"
#include "meta/common/MenuWidgets.h"
#include "services/AppUtils.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kStarStep = 50, kRewardStep = 110;
constexpr Vec2 kRewardRowMiddle{640, -430};

} // namespace

Ref<ResultLayer> ResultLayer::create(int exp, int gold, int stars) {
    return make<ResultLayer>(exp, gold, stars);
}

bool ResultLayer::init() {
    BaseLayer::init();
    lightBackdropTorches(*this);
    add(make<ColorLayer>(kBlack), -1);
    auto* avatar = widget<Image>("avatar");
    avatar->setFrame(sheetFrame("char-" + Commons::getPlayerName(save().currentPlayerType())));
    avatar->setAnchor(anchor::kBottom);

    // Spans everything booked below, from the unlock to the reward; the transaction in reward()
    // nests inside it.
    const SaveManager::Transaction result;
    if (stars_ > 0) {
        unlockNextStage();
        randomEquipments();
    } else {
        label("titleText")->setText(tr("battle_defeat"));
    }
    addStars();
    addRewards();
    reward(withPowerUps());
    connectButtons();
    return true;
}

void ResultLayer::unlockNextStage() {
    // Stage levels count from 0, so the number of cleared stages is also the level of the newest
    // unlocked one. With 7 cleared, only a win at level 7 goes on; a replay of an older stage
    // unlocks nothing and adds no stage reward.
    if (save().getInt(SaveKey::StagesCleared) != stages().getCurrentStageLevel())
        return;
    // unlockStage takes a number counted from 1: the first win raises the cleared count to 1 and
    // reports stage 2.
    DifficultyManager::_singleton->unlockStage(save().changeInt(SaveKey::StagesCleared, 1) + 1);
    base_.exp += stages().getCurrentExpReward();
    base_.gold += stages().getCurrentGoldReward();
}

void ResultLayer::randomEquipments() {
    int equipmentClass = 0;
    // Each class is rolled on its own, so one win can bring several items or none.
    for (const int percent : stages().getCurrentEquipDrops())
        if (++equipmentClass; percent > 0 && Utils::isPercentRate(percent))
            std::ranges::copy(Commons::randomEquipment(equipmentClass, 1), std::back_inserter(droppedItems));
}

ResultLayer::Earnings ResultLayer::withPowerUps() const {
    const auto boosted = [](int amount, PowerUpId id) {
        // The gain is a percentage on top of the amount: 100 turns 40 into 80. The cast drops the
        // fraction, so 50 turns 5 into 7.
        const float gain = static_cast<float>(StageManager::getPowerUps()[id]) / 100;
        return stages().powerUps.contains(id)
                   ? static_cast<int>(gain * static_cast<float>(amount) + static_cast<float>(amount))
                   : amount;
    };
    return {boosted(base_.exp, kPowerUpExp), boosted(base_.gold, kPowerUpGold)};
}

void ResultLayer::reward(Earnings earnings) {
    const SaveManager::Transaction grant;
    const int levelBefore = save().getInt(SaveKey::PlayerLevel);
    int level = levelBefore, exp = save().changeInt(SaveKey::PlayerExp, earnings.exp);
    // One grant can pass several levels. If levels 1 and 2 need 100 and 150, a player at level 1
    // with 270 ends at level 3 with 20 left.
    while (level < Commons::kMaxPlayerLevel && exp >= Commons::expForNextLevel(level)) {
        exp -= Commons::expForNextLevel(level++);
        // Reaching the highest level replaces the remainder with that level's full need, so the
        // bar below is full.
        if (level == Commons::kMaxPlayerLevel)
            exp = Commons::expForNextLevel(level);
    }
    save().setInt(SaveKey::PlayerLevel, level);
    // One skill point for each level gained; the change is 0 when the level stays.
    save().changeInt(SaveKey::SkillPoints, level - levelBefore);
    save().setInt(SaveKey::PlayerExp, exp);
    save().changeInt(SaveKey::Gold, earnings.gold);

    const bool isMax = level >= Commons::kMaxPlayerLevel;
    const int needed = Commons::expForNextLevel(level);
    label("lvlText")->setText(isMax ? tr("key_notice_max_level") : trf("key_player_lvl", level));
    label("curExpText")->setText(isMax ? "Max" : fmt::format("{}/{}", exp, needed));
    // At the highest level further grants still add to the experience, so the ratio can pass 1 and
    // has to be clamped.
    widget("lvl-status")->setScaleX(std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f));
    // The labels show the sum of the grants: 80 gold followed by 40 from the video reads 120.
    granted_ = {granted_.exp + earnings.exp, granted_.gold + earnings.gold};
    expText->setText(std::to_string(granted_.exp));
    goldText->setText(std::to_string(granted_.gold));
}

void ResultLayer::addStars() {
    const Vec2 first = widget("avatar")->position() + Vec2{-kStarStep, 20};
    // At most three stars are drawn, at 50 to the left of the avatar, at its middle and 50 to the
    // right.
    for (int i = 0; i < std::min(stars_, 3); ++i) {
        Skeleton* star =
            addEffect(*widget<Node>("parentNode"), "star-result", first + Vec2{kStarStep * static_cast<float>(i), 0});
        star->setVisible(false);
        // The delay is the star's index, so the stars appear one after another, each with its own
        // sound.
        after(fmt::format("aniamteStar_{}", i), static_cast<float>(i), [star] {
            star->setVisible(true);
            star->play("animation", false);
            SoundUtils::playSound("mns05");
        });
    }
}

void ResultLayer::addRewards() {
    std::vector<Node*> slots;
    const auto addSlot = [&](int equipmentClass = 0) -> Node& {
        slots.push_back(widget<Node>("parentNode")->add(make<Node>()));
        addSlotFrame(*slots.back(), equipmentClass);
        return *slots.back();
    };
    goldText = named(addSlotContent(addSlot(), kGoldIcon, "", 20), "goldText");
    expText = named(addSlotContent(addSlot(), kExpIcon, "", 20), "expText");
    if (stars_ > 0)
        addSlotContent(addSlot(), kStarIcon, std::to_string(stars_), 20);
    for (const int id : droppedItems) {
        const Config& item = configRow(ConfigType::Equipments, id);
        addIcon(addSlot(item.getInt("class")), item.getString("icon"), {}, 0.5f);
    }
    // Centres the row whatever the number of slots: four of them get offsets of -165, -55, 55 and
    // 165.
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->setPosition(
            kRewardRowMiddle +
            Vec2{kRewardStep * (static_cast<float>(i) - static_cast<float>(slots.size() - 1) / 2), 0});
}

void ResultLayer::connectButtons() {
    widget("mapButton")->onClick([] {
        GameLayer::current()->finishStage(GameLayer::kMapAtResult);
        Navigation::loadAndShow(Destination::StageMap);
    });
    // A win shows the next button and a defeat the retry button in its place.
    widget("nextButton")->setVisible(stars_ > 0);
    widget("nextButton")->onClick(onNextClicked);
    widget("retryButton")->setVisible(stars_ == 0);
    widget("retryButton")->onClick([] {
        GameLayer::current()->finishStage(GameLayer::kRetryAtResult);
        stages().clearPowerUps();
        Navigation::show(Destination::Battle);
    });
    widget("rewardButton")->setEnabled(AppUtils::isVideoLoaded());
    widget("rewardButton")->onClick([this] {
        AppUtils::showVideo(*this, [this](float amount) { onRewardVideoProgress(amount); });
    });
}

// The power-ups do not apply to this second grant.
void ResultLayer::onRewardVideoProgress(float amount) {
    // Every report disables the button, but only an amount of at least 1 pays.
    widget("rewardButton")->setEnabled(false);
    if (amount >= 1)
        reward(base_);
}

// Leads to the newest unlocked stage, whichever was just played.
void ResultLayer::onNextClicked() {
    GameLayer::current()->finishStage(GameLayer::kGoNext);
    stages().clearPowerUps();
    const int newest = save().getInt(SaveKey::StagesCleared);
    // With every stage cleared there is no newer one to play, so the map opens instead.
    if (newest >= kStageLevelCount)
        return Navigation::loadAndShow(Destination::StageMap);
    // Must be read before setCurrentPage, which can move the stage manager to another zone.
    const size_t zoneLeft = stages().zoneIndex;
    // The count of cleared stages splits into page and place, both from 0: with ten stages to a
    // zone, 23 would give page 2 and index 3.
    stages().setCurrentPage(newest / kStagesPerZone);
    stages().setCurrentStageIndex(newest % kStagesPerZone);
    // No loading screen comes between, and the old zone's pictures would otherwise stay in memory.
    if (stages().zoneIndex != zoneLeft)
        textures::purge();
    Navigation::show(Destination::Battle);
}
