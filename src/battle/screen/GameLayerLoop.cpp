/*
 * Advances the battle by one frame. update moves the camera and the timers, then updateCharacters
 * moves the fighters and settles their hits; food, the tutorial and the HUD follow, so they work
 * with the new state. Hits are noticed by comparing hp before and after an exchange, and lead on
 * to the meter, the combo, the boss's extra waves and the rewards. Once the last enemy is removed,
 * onGroupEmptied chooses between victory and the next wave.
 */
#include "battle/screen/GameLayer.h"

#include "actors/CollectibleObject.h"
#include "actors/DefenseTower.h"
#include "actors/ally/Ally.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "app/DifficultyManager.h"
#include "battle/screen/BattleConstants.h"
#include "battle/stages/StageManager.h"
#include "data/ConfigManager.h"
#include "data/SkeletonManager.h"
#include "engine/widgets/BitmapLabel.h"
#include "meta/quests/QuestManager.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

using namespace engine;
using namespace battle;

namespace {

constexpr float kKillStreakWindow = 3, kComboWindow = 1, kHoldToCharge = 1;
constexpr float kFightPointApproach = 1000; // how near the right edge the hero starts the next fight point
constexpr int kMostEnemiesMadeByEnemies = 3;
constexpr std::array killStreakNames{"doublekill", "triplekill", "quadakill", "pentakill", "hexakill"};

bool isBoss(const Enemy& enemy) {
    return enemy.showHpBar;
}

int meterGainFrom(const Enemy& enemy) {
    return isBoss(enemy) ? 2 : 1;
}

} // namespace

void GameLayer::update(float dt) {
    // A focused tutorial button stops the whole frame, so the combo, streak and hold times keep
    // their values until clearFocus.
    if (focusedButton)
        return;
    cameraTarget->setX(hero->x() + cameraOffset);
    // Brings the offset towards 0 by one step at most: with a step of 10, -100 becomes -90 and 4
    // becomes 0. dt must not be negative, or the limits of the clamp would be reversed.
    cameraOffset -= std::clamp(cameraOffset, -dt * kCameraGlideSpeed, dt * kCameraGlideSpeed);

    playTime += dt;
    killStreakTime += dt;
    // rewardKill leaves this clock running, while countHit restarts the combo clock below. A
    // streak therefore ends with the current window, a combo one full window after its last hit.
    if (killStreakTime >= kKillStreakWindow) {
        killStreakTime = 0;
        killStreak = 0;
    }
    comboTime += dt;
    if (comboTime >= kComboWindow) {
        comboTime = 0;
        combo = 0;
        comboDisplay->setVisible(false);
    }
    if (attackHoldTime) {
        *attackHoldTime += dt;
        // The message is sent again each frame until tell returns true; the reset then keeps one
        // hold from charging twice.
        if (*attackHoldTime > kHoldToCharge && tell(MessageType::Charge))
            attackHoldTime.reset();
    }

    updateCharacters(dt);
    updateCollectibles();
    if (stages().isTutorial)
        updateTutorial();
    updateHud();
}

void GameLayer::updateCharacters(float dt) {
    hero->update(dt);
    checkPos(*hero);
    // showPortal hides the left portal when its closing animation ends, so the next fight point
    // waits for that. setNextFightPoint changes the state and therefore stands last. After the
    // first fight point the area reaches to 3200, and the hero starts the next one at 2200.
    if (leftPortal && !leftPortal->isVisible() && hero->x() >= stages().fightAreaRight - kFightPointApproach &&
        stages().setNextFightPoint())
        startFightPoint();
    if (ally)
        updateAlly(dt);
    if (tower)
        tower->update(dt);

    // These are removed after the loop, because removing a child inside it would shift the
    // indices.
    std::vector<Enemy*> finished;
    int madeByEnemies = 0;
    // By index: an enemy may add another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < enemyNode->children().size(); ++i) {
        auto& enemy = static_cast<Enemy&>(*enemyNode->children()[i]);
        enemy.update(dt);
        checkPos(enemy);
        if (enemy.isDeathFinished) {
            finished.push_back(&enemy);
        } else if (bossKilled) {
            // With the boss dead the others die as well; they are counted but bring no reward.
            if (enemy.hp >= 1) {
                enemy.die();
                countDeath(enemy);
            }
        } else {
            madeByEnemies += enemy.isSpawnedByEnemy ? 1 : 0;
            exchangeWithHero(enemy);
            if (ally && enemy.hp >= 1 && enemy.isVisible())
                exchangeWithAlly(enemy);
            // bossKilled is tested again because the exchanges above may have just set it.
            if (tower && !bossKilled)
                tower->checkAttacker(&enemy);
        }
    }
    // True with up to two such enemies, false from three on.
    g_canDynamicBorn = madeByEnemies < kMostEnemiesMadeByEnemies;

    for (Enemy* enemy : finished) {
        hero->removeAttacker(enemy);
        enemy->removeFromParent();
    }
    // Needs an enemy removed in this very frame, so an empty node between waves does not count as
    // another cleared group. It is tested before defeat.
    if (enemyNode->children().empty() && !finished.empty())
        onGroupEmptied();
    else if (hero->hp < 1 || (tower && tower->hp <= 0))
        failGame();
}

void GameLayer::updateAlly(float dt) {
    ally->update(dt);
    checkPos(*ally);
    if (!ally->isDeathFinished)
        return;
    // Enemies may hold the ally as a target, so they have to drop the pointer before the ally
    // goes.
    for (Enemy* enemy : enemies())
        enemy->removeTarget(ally);
    ally->removeFromParent();
    ally = nullptr;
}

// A change of hp on either side fills the meter, so trading blows with a boss gives 2 + 2. A dying
// enemy stays in the node until its death is finished; the return on unchanged hp keeps it from
// being counted and rewarded again.
void GameLayer::exchangeWithHero(Enemy& enemy) {
    const float percentBefore = enemy.getHpPercent();
    const int enemyHpBefore = enemy.hp, heroHpBefore = hero->hp;
    hero->checkTargetHit(&enemy);
    enemy.checkTargetHit(hero);
    if (hero->hp != heroHpBefore)
        specialMeter += meterGainFrom(enemy);
    if (enemy.hp == enemyHpBefore)
        return;
    specialMeter += meterGainFrom(enemy);
    countHit();
    checkBossThresholds(enemy, percentBefore);
    if (enemy.hp <= 0) {
        countDeath(enemy);
        rewardKill(enemy);
    }
}

// The ally's kills pay nothing.
void GameLayer::exchangeWithAlly(Enemy& enemy) {
    ally->noticeEnemy(&enemy);
    const float percentBefore = enemy.getHpPercent();
    const int hpBefore = enemy.hp;
    ally->checkTargetHit(&enemy);
    enemy.checkTargetHit(ally);
    if (enemy.hp == hpBefore)
        return;
    checkBossThresholds(enemy, percentBefore);
    if (enemy.hp <= 0)
        countDeath(enemy);
}

void GameLayer::countHit() {
    SoundUtils::playSound(hitSound);
    comboTime = 0;
    comboText->setText(std::to_string(++combo));
    if (combo == 1) {
        comboDisplay->setVisible(true);
        comboDisplay->play("hit", false);
    }
}

// Each quarter of a boss fight brings a wave; one hit brings one at most.
void GameLayer::checkBossThresholds(const Enemy& enemy, float hpPercentBefore) {
    const HpDrop drop{hpPercentBefore, enemy.getHpPercent()};
    if (stages().getCurrentStage().type != StageType::BossFight || !isBoss(enemy) || !drop.crossed(0.75f, 0.5f, 0.25f))
        return;
    // The count is not taken below 1 here; onGroupEmptied sets it to 0 once the boss has fallen.
    if (remainingWaves >= 2)
        --remainingWaves;
    newWave();
}

// Enemies made by other enemies are left out, because spawnRandomEnemy did not add them to
// aliveCount.
void GameLayer::countDeath(const Enemy& enemy) {
    aliveCount -= enemy.isSpawnedByEnemy ? 0 : 1;
    bossKilled |= isBoss(enemy);
}

void GameLayer::rewardKill(const Enemy& enemy) {
    expGained += enemy.exp;
    goldGained += enemy.gold;
    ++kills;
    // A boss pays experience and gold and counts as a kill, but drops nothing and leaves the
    // streak alone.
    if (isBoss(enemy)) {
        if (!stages().isTutorial && !stages().isTrial)
            quests().updateQuest(QuestItemType::KillBosses, 1);
        return;
    }
    dropCoin(enemy);
    dropFood(enemy);
    // The second kill has one before it and plays the first name; from the sixth on, the last name
    // is repeated.
    if (const size_t earlierKills = killStreak++; earlierKills >= 1)
        killAnnouncer->play(killStreakNames[std::min(earlierKills, killStreakNames.size()) - 1], false);
}

// Only a sight: the gold is booked at the kill.
void GameLayer::dropCoin(const Enemy& enemy) {
    Skeleton* coin = addEffect(*world, "coin", enemy.position(), kHeroDepth);
    coin->setSkin(enemy.isBig ? "coins-2" : "coins-1");
    coin->play(enemy.isFlier ? "appear_up" : "appear_bot", false, [coin] { playAndRemove(*coin, "disappear"); });
}

void GameLayer::dropFood(const Enemy& enemy) {
    int chance = commonsConfig().getInt("collectibleDropRate");
    if (stages().isNewestStage)
        chance += DifficultyManager::_singleton->foodDropBonus - DifficultyManager::_singleton->foodDropMalus;
    if (!Utils::isPercentRate(chance))
        return;
    const CollectibleObjectType kind = Utils::isPercentRate(50)       ? CollectibleObjectType::FoodItem01
                                       : Utils::isPercentRate(35, 50) ? CollectibleObjectType::FoodItem02
                                                                      : CollectibleObjectType::FoodItem03;
    if (CollectibleObject* food = collectibleNode->add(CollectibleObject::create(kind)))
        food->setPosition(enemy.position());
}

// An emptied node ends the wave even if the spawner has not reached its total, so the spawner is
// stopped first.
void GameLayer::onGroupEmptied() {
    cancel("randomEnemy");
    isCleared = stages().isLastWave() || bossKilled;
    remainingWaves = isCleared ? 0 : remainingWaves - 1;
    isCleared ? winGame() : newWave();
}

void GameLayer::updateCollectibles() {
    if (hero->hp < 1 || collectibleNode->children().empty())
        return;
    // Goes through a copy, whose references keep the food alive, in case apply takes it out of the
    // node.
    for (const Ref<Node>& child : std::vector(collectibleNode->children()))
        if (auto& food = static_cast<CollectibleObject&>(*child); food.getBodyBox().intersects(hero->getBodyBox()))
            food.apply(hero);
}

// Keeps the whole body inside the fight area: a body 80 wide in 0 to 1600 may stand from 40 to
// 1560. If the area is too narrow, the left limit wins.
void GameLayer::checkPos(Character& character) const {
    const float half = character.getBodyBox().width / 2;
    character.setX(std::max(stages().fightAreaLeft + half, std::min(character.x(), stages().fightAreaRight - half)));
}
