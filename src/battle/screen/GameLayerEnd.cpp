/*
 * Takes the battle from its last blow to the next screen. winGame and failGame both mark it ended,
 * which makes further calls to either do nothing, and a banner follows after a delay. A win leads
 * to the result screen, or out of a trial or tutorial. A defeat first runs in slow motion and may
 * offer a rescue; saveMe then calls off the pending banner and reopens the battle, so ended can
 * turn false again.
 */
#include "battle/screen/GameLayer.h"

#include "actors/DefenseTower.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "app/DifficultyManager.h"
#include "app/Navigation.h"
#include "battle/ResultLayer.h"
#include "battle/SaveMeLayer.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Runtime.h"
#include "meta/quests/QuestManager.h"
#include "meta/settings/RateDialogLayer.h"
#include "services/AppUtils.h"
#include "services/SoundUtils.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kBannerDelay = 2;
// At a fifth of the normal speed, these 1.5 seconds last 7.5 real ones.
constexpr float kSlowMotionScale = 0.2f, kSlowMotionSeconds = 1.5f; // on the slowed clock
constexpr float kRevivalPercent = 50;
// finishStage looks these up by number, so the first five must keep the order of
// GameLayer::UserAction.
constexpr std::array kUserActions{"Go Next",         "Go Map at Result",    "Retry at Result",         "Retry at Pause",
                                  "Go Map at Pause", "Upgrade at Level Up", "Upgrade at New Equipment"};

int starsFor(float hpPercent) {
    return hpPercent > 0.8f ? 3 : hpPercent > 0.5f ? 2 : 1;
}

void fightAgain() {
    Navigation::show(Destination::Battle);
}

// Where a trial or the tutorial leads, which have no result screen.
void leavePractice() {
    Navigation::loadAndShow(stages().isTrial ? Destination::Characters : Destination::Hub);
}

} // namespace

// saveMe passes false to reopen the battle. The notice is hidden either way and is not brought
// back.
void GameLayer::setEnded(bool hasEnded) {
    ended = hasEnded;
    widget("btn-pause")->setEnabled(!hasEnded);
    if (noticePanel)
        noticePanel->setVisible(false);
}

void GameLayer::showBanner(const char* sound, const char* skeleton, const char* animation,
                           void (GameLayer::*onFinished)()) {
    SoundUtils::playSound(sound);
    // The banner goes when it has played: a dialog that follows it must not have it peeking out from behind.
    const Weak banner = addEffect(*hud, skeleton, windowSize().center(), 2);
    // Holds the banner weakly, because it may be gone by the time this runs.
    const auto finish = [this, banner, onFinished] {
        // Posted, so that the banner is not removed from within its own animation's callback.
        post(*this, [this, banner, onFinished] {
            if (banner)
                banner->removeFromParent();
            (this->*onFinished)();
        });
    };
    // If the animation cannot start, nothing would ever report its end and the battle would hang
    // here, so the next step is taken directly.
    if (!banner->play(animation, false, finish))
        finish();
}

void GameLayer::winGame() {
    if (ended)
        return;
    // Set before the banner's delay, so isWon already answers true while the victory is pending.
    isWin = true;
    setEnded(true);
    after("victory", kBannerDelay, [this] { showVictory(); });
    if (stages().isNewestStage)
        DifficultyManager::_singleton->checkWin(hero->hp, hero->maxHp);
}

void GameLayer::showVictory() {
    showBanner("ufx1.mp3", "victory", "game_win", &GameLayer::onVictoryFinished);
}

void GameLayer::onVictoryFinished() {
    if (stages().isTutorial && !stages().isTrial)
        AppUtils::logEvent("tutorial_complete");
    // Practice leaves before any stars, quests or rewards are booked.
    if (stages().isTrial || stages().isTutorial)
        return leavePractice();

    // Must precede showResult, which saves and shows this value. After a defeat it is still 0 and
    // cannot replace a better record.
    stars = starsFor(hero->getHpPercent());
    AppUtils::setUserProperty("current_level", std::to_string(playerStage));
    showResult();
    const StageType type = stages().getCurrentStage().type;
    // Posted after showResult has pushed the result screen, so the rating dialog lands on top of
    // it.
    if (type == StageType::LastWaveBoss || type == StageType::BossFight)
        post(*this, [type] {
            layers().pushLayer(RateDialogLayer::create(
                type == StageType::BossFight ? RateDialogLayer::kUnlessRated : RateDialogLayer::kUnlessDeclined));
        });
}

// The result screen books its rewards while it is built, so all of a stage's outcome is saved as one.
void GameLayer::showResult() {
    AppUtils::showAd(AdType::EndStage);
    // Has to outlive the creation of the result screen below, so it stays open to the end of the
    // method.
    const SaveManager::Transaction outcome;
    quests().updateQuest(QuestItemType::KillEnemies, kills);
    quests().updateQuest(QuestItemType::PlayStages, 1);
    // Only a better result is stored: three stars replace two, while one star leaves the two in
    // place.
    if (const int level = stages().getCurrentStageLevel(); save().getIntAt(SaveKey::StageStars, level) < stars)
        save().setIntAt(SaveKey::StageStars, level, stars);
    layers().pushLayer(ResultLayer::create(expGained, goldGained, stars));
}

// Slows the clock before starting the timer, then stops the enemies from acting. Their switch is
// turned on again by saveMe.
void GameLayer::failGame() {
    if (ended)
        return;
    runtime().scheduler().setTimeScale(kSlowMotionScale);
    setEnded(true);
    for (Enemy* enemy : enemies())
        enemy->isAiEnabled = false;
    quests().updateQuest(QuestItemType::FailStages, 1);
    after("slowMotion", kSlowMotionSeconds, [this] { endSlowMotion(); });
    // Passes the waves already used up: with 5 in total and 2 remaining, that is 3.
    if (const int total = stages().getCurrentStage().getTotalWave(); stages().isNewestStage)
        DifficultyManager::_singleton->checkFail(total - remainingWaves, total);
}

void GameLayer::endSlowMotion() {
    // On a defense stage the battle can be lost while the hero still stands, so he has to be told
    // to stop.
    if (tower && !hero->isDeathFinished)
        steer(Stick::None);
    // Back to full speed before the next timer, or its two seconds would last ten.
    runtime().scheduler().setTimeScale(1);
    // The timer waits while the offer covers the battle.
    after("defeated", kBannerDelay,
          [this] { showBanner("ufx2.mp3", "defeated", "game_over", &GameLayer::onDefeatFinished); });
    // Each kind of rescue works once per battle. With both used, or in practice, the banner simply
    // follows.
    if (stages().isTrial || stages().isTutorial || (savedByGem && savedByFree))
        return;
    const Ref<SaveMeLayer> offer = make<SaveMeLayer>();
    offer->enableButtons(!savedByFree, !savedByGem);
    layers().pushLayer(offer);
}

// The two dialogs pass their actions in opposite order: the first one given leaves a trial but
// replays the tutorial.
void GameLayer::onDefeatFinished() {
    if (stages().isTrial)
        DialogLayer::show(tr("key_complete_trial"), leavePractice, fightAgain);
    else if (stages().isTutorial)
        DialogLayer::show(tr("key_notice_defeated"), fightAgain, leavePractice);
    else
        showResult();
}

void GameLayer::saveMe() {
    // Comes first, because winGame below would return at once while the battle counts as ended.
    setEnded(false);
    // Without this, the banner started by endSlowMotion would still appear and end the revived
    // battle.
    cancel("defeated");
    hero->increaseHpPercent(kRevivalPercent, false);
    hero->saveMe();
    if (tower) {
        tower->increaseHpPercent(kRevivalPercent);
        tower->saveMe();
    }
    // Undoes what failGame did to the enemies that are left.
    for (Enemy* enemy : enemies())
        enemy->isAiEnabled = true;
    // The last enemy may have gone during the slow motion.
    if (isCleared)
        winGame();
}

// Reports the battle as it stands at the call, so leaving from the pause menu sends zero stars.
// The action must be a valid index into kUserActions. The stage is written as zone, stage and
// difficulty, all counted from zero: 1-4-0 is the second zone's fifth stage at the first
// difficulty.
void GameLayer::finishStage(int userAction) const {
    using Analytics = AppUtils::Analytics;
    AppUtils::logEvent("finish_stage", {{"stage_finished", fmt::format("{}-{}-{}", stages().zoneIndex,
                                                                       stages().stageIndex, stages().diffIndex)},
                                        {"player_stage", playerStage},
                                        {"player_character", Commons::getPlayerName(save().currentPlayerType())},
                                        Analytics::userAction(kUserActions, userAction),
                                        {"player_hp_percent", hero->getHpPercent()},
                                        {"play_time", playTime},
                                        Analytics::flag("is_win", isWin),
                                        Analytics::flag("is_saved_by_gem", savedByGem),
                                        Analytics::flag("is_saved_by_free", savedByFree),
                                        {"gold_gained", goldGained},
                                        {"exp_gained", expGained},
                                        {"star_gained", stars}});
}
