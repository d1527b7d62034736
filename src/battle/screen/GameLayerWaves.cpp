/*
 * Runs the fight points and their waves. startFightPoint sets the area and its portals, brings the
 * camera there and calls newWave, which starts a timer that adds enemies one by one. When they are
 * gone, newWave is called again and either goes on to the next wave or closes the fight point, so
 * that the hero can walk on. The position in the stage is held by StageManager as fightPointIndex
 * and waveIndex.
 */
#include "battle/screen/GameLayer.h"

#include "actors/DefenseTower.h"
#include "actors/ally/Ally.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/BattleConstants.h"
#include "battle/stages/StageManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "services/SoundUtils.h"

using namespace engine;
using namespace battle;

namespace {

constexpr float kLeftPortalInset = 50, kRightPortalInset = 60;
constexpr float kSpawnInterval = 0.5f;
// Counted from 0, so the boss waits in the second fight point.
constexpr int kBossFightPoint = 1;
constexpr float kBossInset = 500;
constexpr float kBossLead = 5; // seconds between a boss and its waves, or between the warning and the boss
constexpr float kWarningBelowTop = 100;

} // namespace

// fightPointIndex must already have been advanced: index 2 gives an area from 3200 to 4800.
void GameLayer::startFightPoint() {
    const float left = static_cast<float>(stages().fightPointIndex) * kFightPointWidth;
    stages().fightAreaLeft = left;
    stages().fightAreaRight = left + kFightPointWidth;
    leftPortal->setX(left + kLeftPortalInset);
    rightPortal->setX(left + kFightPointWidth - kRightPortalInset);
    showPortal(*leftPortal, true);
    showPortal(*rightPortal, true);
    goSign->setVisible(false);

    const auto arrive = [this, left] {
        newFollowAction(left, kFightPointWidth);
        newWave();
    };
    // The world moves against the view, so an x of -left means that the camera is already in
    // place.
    if (world->x() + left == 0)
        return arrive();
    // The camera glides until the view starts at the area's left edge.
    world->stopAction(kFollowTag);
    world->everyFrame("move", [this, left, arrive](float dt) {
        world->setX(world->x() - dt * kCameraGlideSpeed);
        if (world->x() + left > 0)
            return;
        world->cancel("move");
        arrive();
    });
}

void GameLayer::closeFightPoint() {
    showPortal(*leftPortal, false);
    showPortal(*rightPortal, false);
    goSign->setVisible(true);
    // The camera starts from where the old boundary held it, and eases onto the hero.
    const float heldAt = stages().fightAreaRight - windowSize().width / 2;
    if (hero->x() > heldAt) {
        cameraOffset = heldAt - hero->x();
        cameraTarget->setX(heldAt);
    }
    // Widening the area to the right lets the hero walk out towards the next fight point.
    stages().fightAreaRight += kFightPointWidth;
    newFollowAction(stages().fightAreaLeft, stages().fightAreaRight - stages().fightAreaLeft);
}

void GameLayer::showPortal(Skeleton& portal, bool show) {
    if (show) {
        portal.setVisible(true);
        portal.play("portal_appear", false);
        portal.queue("portal_idle", true);
    } else {
        portal.play("portal_disappear", false, [&portal] { portal.setVisible(false); });
    }
}

void GameLayer::newWave() {
    const Stage& stage = stages().getCurrentStage();
    if (stages().isLastWave() || bossKilled)
        return;
    // A stage with a tower goes straight on to the next fight point and its first wave. Without a
    // tower the portals must exist; closing them ends this call, and startFightPoint calls newWave
    // again later.
    if (stages().isLastWaveOfFp()) {
        if (tower)
            stages().setNextFightPoint();
        else if (leftPortal->isVisible())
            return closeFightPoint();
    }
    // The boss comes first and alone. On the delayed call enemyNode is no longer empty, so the
    // waves begin beside it.
    if (stage.type == StageType::BossFight && stages().fightPointIndex == kBossFightPoint &&
        enemyNode->children().empty()) {
        if (Enemy* boss = addBoss(0, 0)) {
            boss->spawnSide = SpawnSide::Keep;
            boss->setX(stages().fightAreaRight - kBossInset);
        }
        return after("newWave", kBossLead, [this] { newWave(); });
    }

    const Wave* wave = stages().getNextWave();
    if (!wave)
        return;
    // getNextWave has already advanced waveIndex, so 0 is the first wave, and isLastWave below
    // speaks of the wave that is about to start.
    if (stages().waveIndex == 0)
        SoundUtils::playSound("start-fp.mp3");
    if (stage.type == StageType::LastWaveBoss && stages().isLastWave()) {
        SoundUtils::playSound("boss-coming.mp3");
        if (Enemy* boss = addBoss(1, stage.bossStatsIndex)) {
            boss->spawnSide = SpawnSide::RightEdge;
            boss->appearDelay = kBossLead;
            boss->setScale(stage.bossScale);
        }
        showWarning("boss-coming");
    }
    aliveCount = spawnedCount = 0;
    // The timer keeps a pointer into the stage's waves, so they must stay in place while it runs.
    every("randomEnemy", kSpawnInterval, [this, wave] { spawnRandomEnemy(*wave); });
    if (stages().isTutorial)
        setTutorialPhase(static_cast<TutorialPhase>(static_cast<int>(tutorialPhase) + 1));
}

// The result can be null, so callers check it before placing the boss. A boss aims at the hero
// even when there is a tower.
Enemy* GameLayer::addBoss(int skin, int level) {
    Enemy* boss = enemyNode->add(
        Enemy::create(static_cast<EnemyType>(stages().getCurrentStage().bossIndex), skin, level, true), 1);
    if (boss)
        aim(*boss, *hero);
    return boss;
}

// Adds one enemy at most per call. With a limit of 3 and a total of 5, it pauses at three alive,
// adds the other two as places come free, and then cancels its own timer. A failed creation is not
// counted.
void GameLayer::spawnRandomEnemy(const Wave& wave) {
    if (aliveCount >= wave.getMaxEnemy() || bossKilled || wave.enemies.empty())
        return;
    const EnemyParam& entry = wave.enemies[random::between(0, static_cast<int>(wave.enemies.size()) - 1)];
    Enemy* enemy = enemyNode->add(Enemy::create(entry.type, static_cast<int>(stages().diffIndex), entry.level, false));
    if (!enemy)
        return;
    tower ? aim(*enemy, *tower) : aim(*enemy, *hero);
    ++aliveCount;
    if (++spawnedCount >= wave.getTotalEnemy())
        cancel("randomEnemy");
}

// Of the allies, only the tanker draws attacks.
void GameLayer::aim(Enemy& enemy, BaseGameObject& mainTarget) const {
    enemy.mainTarget = &mainTarget;
    enemy.targets.emplace_back(&mainTarget);
    if (&mainTarget != hero)
        enemy.targets.emplace_back(hero);
    if (ally && ally->allyType == AllyType::Tanker)
        enemy.targets.emplace_back(ally);
}

void GameLayer::showWarning(const char* animation) {
    playAndRemove(*addEffect(*hud, "warning", {windowSize().width / 2, windowSize().height - kWarningBelowTop}),
                  animation);
}
