/*
 * Stages a crowded boss battle for measuring. prepare() brings the session to the hub, the
 * constructor opens the battle and keeps its GameLayer, gather() fills the field and fight() lets
 * the bot play. gather() must come before fight(), or the crowd is missing.
 */
#include "bench/Brawl.h"

#include "actors/ally/Ally.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "playtest/Script.h"
#include "playtest/bot/BattleBot.h"

#include <fmt/core.h>

namespace bench {

namespace {

constexpr int kBossStage = 9;
constexpr int kEndlessHealth = 100'000'000;
constexpr float kCrowdWidth = 900;

// The boss comes first and the wave enemies follow, repeats included, so a kind that is frequent
// in the waves is summoned more often.
std::vector<EnemyType> kindsOf(const Stage& stage) {
    std::vector<EnemyType> kinds{static_cast<EnemyType>(stage.bossIndex)};
    for (const auto& waves : stage.fightPoints)
        for (const Wave& wave : waves)
            for (const EnemyParam& enemy : wave.enemies)
                kinds.push_back(enemy.type);
    return kinds;
}

void makeEndless(Character* fighter) {
    if (fighter)
        fighter->hp = fighter->maxHp = kEndlessHealth;
}

} // namespace

void Brawl::prepare(playtest::Session& session) {
    playtest::play(session, "set PlayerLevel 60\nset AllyLevels [1]\nset SelectedAlly 0\ntap start");
}

Brawl::Brawl(playtest::Session& session, int zone) : session_(session) {
    playtest::play(session, fmt::format("battle {} {} 0", zone, kBossStage));
    battle_ = GameLayer::current();
    makeEndless(battle_->hero);
    makeEndless(battle_->ally);
}

void Brawl::gather(int enemyCount) {
    // The first enemy does the summoning, so it must have a state first; 200 tries of 0.1 seconds
    // allow 20 seconds of play.
    for (int tries = 0; battle_->enemies().empty() || !battle_->enemies().front()->currentState; ++tries) {
        if (tries == 200)
            throw playtest::Failure("no enemy came");
        playtest::autoplay(session_, 0.1f);
    }
    Enemy& leader = *battle_->enemies().front();
    const std::vector<EnemyType> kinds = kindsOf(stages().getCurrentStage());
    const int missing = enemyCount - static_cast<int>(battle_->enemies().size());
    // With four kinds, i = 0 takes the boss and i = 1, 2, 3 take kinds 2, 3, 1, so the boss is
    // summoned once. With ten missing, they stand from 270 left of the hero to 540 right.
    for (int i = 0; i < missing; ++i)
        if (Enemy* enemy = leader.summon(kinds[i == 0 ? 0 : 1 + i % (kinds.size() - 1)], 0, 0))
            enemy->setX(battle_->hero->x() +
                        kCrowdWidth * (static_cast<float>(i) / static_cast<float>(missing) - 0.3f));
    std::ranges::for_each(battle_->enemies(), makeEndless);
    battle_->cancel("randomEnemy"); // the wave would go on adding its own
}

void Brawl::fight(float seconds) {
    playtest::autoplay(session_, seconds);
}

} // namespace bench
