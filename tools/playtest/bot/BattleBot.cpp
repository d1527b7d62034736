#include "playtest/bot/BattleBot.h"

#include "actors/CollectibleObject.h"
#include "actors/DefenseTower.h"
#include "actors/FightArea.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "actors/player/PlayerStates.h"
#include "battle/screen/Cooldown.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "playtest/bot/Hands.h"

#include <cmath>

namespace playtest {

using namespace engine;
using namespace hands;

namespace {

constexpr int kFramesPerDecision = 6; // about as often as a quick player presses a key
constexpr float kFlierHeight = 150;   // a body that starts higher than this is out of a ground combo's reach
constexpr float kHungryBelow = 0.8f;
constexpr float kDashDistance = 330;
constexpr std::array kSkills{std::pair{"skill-4", Key::Digit4}, std::pair{"skill-3", Key::Digit3},
                             std::pair{"skill-2", Key::Digit2}, std::pair{"skill-1", Key::Digit1}};

class Bot {
public:
    explicit Bot(GameLayer& battle) : battle_(battle), hero_(*battle.hero) {}

    void decide() {
        if (const Node* arrow = battle_.child("arrow"))
            return pressHighlighted(battle_, *arrow);
        const Enemy* target = chooseTarget();
        if (const Node* food = chooseFood())
            walk(food->x() - hero_.x());
        else if (target)
            fight(*target);
        else if (isWayOpen(battle_))
            walk(1);
        else
            walk(0);
    }

private:
    float gapTo(const Enemy& enemy) const { return hands::gapTo(enemy, hero_); }

    // The nearest, or on a defense stage the one most in need of stopping; one that cannot be hurt comes last.
    const Enemy* chooseTarget() const {
        const Enemy* best = nullptr;
        const auto cost = [&](const Enemy& enemy) {
            return gapTo(enemy) + (enemy.isNoHit ? 1000.0f : 0.0f) +
                   (battle_.tower ? std::abs(enemy.x() - battle_.tower->x()) : 0);
        };
        for (const Enemy* enemy : battle_.enemies())
            if (enemy->hp > 0 && enemy->currentState && (!best || cost(*enemy) < cost(*best)))
                best = enemy;
        return best;
    }

    const Node* chooseFood() const {
        for (const Ref<Node>& child : battle_.collectibleNode->children())
            if (static_cast<const CollectibleObject&>(*child).state == CollectibleObject::State::Idle &&
                hero_.getHpPercent() < kHungryBelow && child->x() > stages().fightAreaLeft)
                return child.get();
        return nullptr;
    }

    bool isReady(const char* button, const std::string& timer) const {
        const auto* cooldown = battle_.find<Cooldown>(timer);
        return cooldown && cooldown->isReady() && battle_.find(button)->isVisible();
    }

    // The special and the skills are kept for a boss or a crowd, or for when the hero is in trouble.
    bool useStrongAttack(const Enemy& target, bool isInTheAir) const {
        const auto near = std::ranges::count_if(
            battle_.enemies(), [&](const Enemy* enemy) { return enemy->hp > 0 && gapTo(*enemy) < 450; });
        if ((target.showHpBar || near >= 3 || hero_.getHpPercent() < 0.4f) &&
            battle_.find("specialButton")->isVisible() && !battle_.find("meterPanel")->isVisible()) {
            press(Key::W);
            return true;
        }
        const auto ready = std::ranges::find_if(
            kSkills, [&](const auto& skill) { return isReady(skill.first, skill.first + std::string("-cooldown")); });
        if (isInTheAir || ready == kSkills.end() || (near < 2 && target.hp < 3 * hero_.atk))
            return false;
        press(ready->second);
        return true;
    }

    void fight(const Enemy& target) const {
        const float side = target.getBodyBox().center().x >= hero_.x() ? 1 : -1, gap = gapTo(target);
        const bool shoots = isShooter(hero_);
        const bool isInTheAir = target.getBodyBox().y - hero_.y() > kFlierHeight;
        const bool isFacing = hero_.facing() == side || gap < 0, isInReach = gap < reachOf(hero_);
        // Shots leave from in front of the hero and pass a foe that stands on him; pinned at an edge of the fight
        // area he would shoot past it for ever, so he walks out from under it.
        if (constexpr float kEdge = 60; shoots && gap < 0 && !FightArea::current().contains(hero_.x(), kEdge))
            return walk(FightArea::current().middle() - hero_.x());
        walk(isInReach && isFacing ? 0 : side);
        if (hero_.currentAttack >= static_cast<int>(PlayerAttackType::Skill1) ||
            hero_.isPerforming(PlayerAttackType::DashAttack) || !isFacing)
            return;

        if (hero_.isIn<PlayerJump, PlayerAttackJump>()) {
            if (hero_.isIn<PlayerJump>() ? hero_.stateTime > 0.15f : shoots || !isInTheAir)
                press(Key::S);
        } else if (!isInReach) {
            if (!shoots && gap > kDashDistance && gap < 2 * kDashDistance && isReady("dashButton", "dashCooldown"))
                press(Key::D);
        } else if (!target.isNoHit && !useStrongAttack(target, isInTheAir)) {
            const bool mayJump = battle_.find("jumpButton")->isVisible() &&
                                 !hero_.isPerforming(PlayerAttackType::JumpAttack1, PlayerAttackType::JumpAttack2);
            press(isInTheAir && mayJump ? Key::A : Key::S);
        }
    }

    GameLayer& battle_;
    const Player& hero_;
};

} // namespace

Outcome autoplay(Session& session, float seconds) {
    return fightOut(session, seconds, kFramesPerDecision, [](GameLayer& battle) { Bot(battle).decide(); });
}

} // namespace playtest
