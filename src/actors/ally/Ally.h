#pragma once

#include "actors/Fighter.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"

// Also the position of the attack's record in an ally's table.
enum class AllyAttackType { None = -1, Attack, Attack1, AttackRange, AttackRange1, AttackCharge, AttackCounter };

// The hero's companion. The battle loop sets its leader, and shows it the living enemies after every update.
class Ally : public Fighter {
public:
    enum class Distance { Near, Middle, Far, None };
    using Targets = std::vector<engine::Weak<Enemy>>;

    // With the stats of the save's selected ally. Null when its figure is missing.
    static engine::Ref<Ally> createWithType(AllyType type);

    explicit Ally(AllyType type) : allyType(type) {}

    std::string getSkeletonName() const override;
    void update(float dt) override;
    void clearAttack() override;

    Distance getTargetDistance(const Character* enemy) const;
    // Puts the enemy on the list of its distance, for the next update to decide on.
    void noticeEnemy(Enemy* enemy);
    float getDistanceToPlayer() const;
    std::string getSfx(const std::string& animation) const; // empty when it has none

    const AllyType allyType;
    engine::Weak<Player> leader;
    engine::Weak<Character> target;
    Targets nearTargets, midTargets, farTargets;
    int mana = 0;
    float hurtRatio = 1;                      // the share of damage it takes
    std::optional<engine::Vec2> movePosition; // where a walk heads, if not to the leader

private:
    bool initialize() override;
    void loadConfigs(const engine::ValueDict& map) override;
    void forgetTargets();

    engine::Rect nearBox, midBox, farBox;
    HealthBar* healthBar = nullptr;
    engine::ValueDict sfx;
};
