/*
 * Plays a burst under one parent while following another node, by keeping that node's transform
 * relative to the parent.
 */
#include "actors/enemy/BloodSplash.h"

#include "data/SkeletonManager.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

bool BloodSplash::init() {
    skeleton_ = add(SkeletonManager::getInstance()->newSkeleton("blood-splash", "blood-splash", 1, false));
    setUpdating(true);
    return skeleton_ != nullptr;
}

void BloodSplash::show(std::string_view skin, float y) {
    // Tracked at once, so there is a place to draw even if the enemy goes before the next frame.
    if (const Node* enemy = enemy_.get())
        track(*enemy);
    isShowing_ = true;
    skeleton_->play("splash", false, [this] { isShowing_ = false; });
    skeleton_->setSkin(skin);
    skeleton_->setY(y);
}

void BloodSplash::update(float /*dt*/) {
    if (!enemy_ && !isShowing_)
        removeFromParent();
}

void BloodSplash::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    if (const Node* enemy = enemy_.get()) {
        if (!enemy->isShown())
            return;
        track(*enemy);
    }
    Node::drawTree(canvas, parentToWorld * enemyToParent_);
}

void BloodSplash::track(const Node& enemy) {
    // With the parent at 100 and the enemy at 250 this holds 150, which drawTree adds back to the
    // parent's 100.
    if (parent())
        enemyToParent_ = parent()->toWorld().inverted() * enemy.toWorld();
}
