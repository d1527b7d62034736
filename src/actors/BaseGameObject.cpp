/*
 * Creates the skeleton that a subclass names, and rereads the body box from its slot on each
 * update, so that the box follows the animation. Without a skeleton, init() fails before the slot
 * is looked up.
 */
#include "actors/BaseGameObject.h"

#include "data/SkeletonManager.h"
#include "services/Utils.h"

bool BaseGameObject::init() {
    skeleton = add(SkeletonManager::getInstance()->newSkeleton(getSkeletonName(), getSkeletonIndex()));
    if (!skeleton)
        return false;
    bodySlot = skeleton->findSlot("body_box");
    return true;
}

void BaseGameObject::update(float /*dt*/) {
    Utils::getBoxForSlot(bodySlot, bodyBox);
}

void BaseGameObject::setAnimation(std::string_view name, bool loop, const std::function<void()>& onComplete) {
    if (!skeleton->play(name, loop, onComplete) && onComplete)
        onComplete();
}
