#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class Skeleton;
} // namespace engine

// The burst where a blow lands on an enemy. It sits in the battle's hit layer, above every fighter, so that all the
// splashes on screen draw together; yet it is drawn as though it were the enemy's child, so it moves, turns and
// grows with it. Once the enemy has gone, a burst under way finishes where the enemy was last drawn, and then the
// splash removes itself.
class BloodSplash : public engine::Node {
public:
    explicit BloodSplash(engine::Node& enemy) : enemy_(&enemy) {}
    bool init() override; // fails without its skeleton

    // Plays the burst from the start, in that skin, at that height in the enemy's space.
    void show(std::string_view skin, float y);

    void update(float dt) override;
    void drawTree(engine::Canvas& canvas, const engine::Transform& parentToWorld) override;

private:
    void track(const engine::Node& enemy);

    engine::Weak<engine::Node> enemy_;
    engine::Skeleton* skeleton_ = nullptr;
    engine::Transform enemyToParent_; // as last drawn
    bool isShowing_ = false;
};
