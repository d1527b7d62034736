/*
 * Plays stage after stage through the menus, with a round of shopping before each battle. Each
 * stage starts and ends on the hub's main page, and autoplay does the fighting in between.
 * Progress is read from the save before every battle, so a win moves the campaign on, while losses
 * bring in power-ups and then training battles. A battle that runs out of time throws, which ends
 * the campaign without returning any records.
 */
#include "playtest/bot/Campaign.h"

#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Shopper.h"

#include <fmt/core.h>

namespace playtest {

namespace {

constexpr float kLongestBattle = 600;
constexpr int kLossesBeforeTraining = 2;

int pageOnShow() {
    return stages().getCurrentStageLevel() / kStagesPerZone;
}

void turnToPage(Session& session, int page) {
    while (pageOnShow() != page)
        session.tap(pageOnShow() > page ? "preZoneButton" : "nextZoneButton");
}

std::string describeActors() {
    const auto describe = [](const Character& actor) {
        return fmt::format("{} at {:.0f} with {} hp in {}; ", actor.getSkeletonName(), actor.x(), actor.hp,
                           actor.skeleton->animation());
    };
    std::string text = describe(*GameLayer::current()->hero);
    for (const Enemy* enemy : GameLayer::current()->enemies())
        text += describe(*enemy);
    return text;
}

BattleRecord fight(Session& session, int stage) {
    session.until("Game");
    // Taken only once the Game screen is up, since the hero belongs to that battle. The stats are
    // read after the fight, so the recorded hp is what is left at its end.
    const Player& hero = *GameLayer::current()->hero;
    const double start = session.secondsRun;
    const Outcome outcome = autoplay(session, kLongestBattle);
    if (outcome == Outcome::Timeout)
        throw Failure(fmt::format("stage {} does not end: {}", stage + 1, describeActors()));
    return {stage,
            save().getInt(SaveKey::PlayerLevel),
            hero.maxHp,
            hero.atk,
            hero.def,
            static_cast<float>(session.secondsRun - start),
            hero.getHpPercent(),
            outcome == Outcome::Win};
}

// From the hub's main page, and back to it.
BattleRecord playStage(Session& session, Shopper& shopper, int stage, bool usesPowerUps) {
    session.tap("playButton");
    shopper.settleOn("SelectStage");
    turnToPage(session, stage / kStagesPerZone);
    // Buttons count from 1 within their page: if a zone had 10 stages, stage 23 would be stage-4
    // on page 2.
    session.tap(fmt::format("stage-{}/button", stage % kStagesPerZone + 1));
    for (int id = 0; usesPowerUps && id < kPowerUpCount; ++id)
        session.tap(fmt::format("powerUp-{}", id));
    session.tap("playButton");
    const BattleRecord record = fight(session, stage);

    shopper.settleOn("Result");
    shopper.settleOn("Result"); // the rating dialog comes a frame after it
    session.tap("mapButton");
    shopper.settleOn("SelectStage");
    turnToPage(session, stage / kStagesPerZone);
    shopper.claimStarGifts();
    shopper.settleOn("Common");
    return record;
}

} // namespace

std::vector<BattleRecord> playCampaign(Session& session, size_t mostBattles) {
    Shopper shopper(session);
    if (session.topScene() == "Start")
        session.tap("start");
    // The start button can lead straight into a battle, which is fought as stage -1 and not
    // recorded.
    if (session.topScene() == "Game")
        fight(session, -1);
    shopper.settleOn("Common");

    std::vector<BattleRecord> records;
    for (int losses = 0; records.size() < mostBattles && save().getInt(SaveKey::StagesCleared) < kStageLevelCount;) {
        shopper.spend();
        // Once stuck, every other battle is an earlier stage, for its gold and drops.
        const int newest = save().getInt(SaveKey::StagesCleared);
        // Say stage 5 is the newest and was lost twice: stage 3 comes next, then 5 again with
        // power-ups, because the last record is no longer the newest stage. The losses are tested
        // first, so back() is not called on an empty list.
        const bool trains = losses >= kLossesBeforeTraining && records.back().stage == newest;
        records.push_back(
            playStage(session, shopper, trains ? std::max(0, newest - 2) : newest, losses > 0 && !trains));
        // A training battle neither clears nor adds to the losses, whichever way it ends.
        if (!trains)
            losses = records.back().isWon ? 0 : losses + 1;
    }
    return records;
}

} // namespace playtest
