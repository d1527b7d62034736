#pragma once

#include "engine/skeleton/Skeleton.h"

// Anything on the battlefield: one skeleton, and a body box read from it on every update.
class BaseGameObject : public engine::Node {
public:
    bool init() override; // fails without its skeleton
    void update(float dt) override;

    virtual std::string getSkeletonName() const = 0;
    virtual int getSkeletonIndex() const { return 0; }

    engine::Rect getBodyBox() const { return toParent().apply(bodyBox); }
    // An animation that the skeleton lacks completes at once.
    void setAnimation(std::string_view name, bool loop, const std::function<void()>& onComplete = {});

    engine::Skeleton* skeleton = nullptr;
    engine::Rect bodyBox; // in the object's own space

private:
    const engine::Slot* bodySlot = nullptr;
};
