/*
 * Runs a food item through its life: it appears, idles, and is either collected for health or
 * disappears when its time is up. Animations do not change the state themselves; their completion
 * only sets nextState, which the next update() carries out. apply() is the way in for a player who
 * picks the item up.
 */
#include "actors/CollectibleObject.h"

#include "actors/player/Player.h"
#include "services/SoundUtils.h"

#include <array>

namespace {

constexpr float kShelfLife = 7;

struct Food {
    const char* skin;
    float healPercent;
};

const Food& foodOf(CollectibleObjectType type) {
    static constexpr std::array kFoods{Food{"food-item01", 5}, Food{"food-item02", 10}, Food{"food-item03", 20}};
    // The types count from 1, as None comes first, so the first food is at index 0. None has no
    // entry, and create() returns null for it.
    return kFoods.at(static_cast<size_t>(type) - 1);
}

} // namespace

engine::Ref<CollectibleObject> CollectibleObject::create(CollectibleObjectType type) {
    return type == CollectibleObjectType::None ? nullptr : engine::make<CollectibleObject>(type);
}

bool CollectibleObject::init() {
    if (!BaseGameObject::init())
        return false;
    setUpdating(true);
    skeleton->setSkin(foodOf(type).skin);
    setState(State::Appear);
    return true;
}

void CollectibleObject::update(float dt) {
    BaseGameObject::update(dt);
    // True on the one update that carries the age past the limit, for example from 6.95 to 7.05.
    // The age includes the time spent appearing.
    if (state == State::Idle && age < kShelfLife && age + dt >= kShelfLife)
        setState(State::Disappear);
    age += dt;
    // Stays last, as it may take the object off its parent. With nothing pending, nextState equals
    // state and the call does nothing.
    setState(nextState);
}

void CollectibleObject::apply(Player* player) {
    // Keeps one item from healing twice while its collected animation still plays.
    if (state == State::Collected)
        return;
    player->increaseHpPercent(foodOf(type).healPercent, true);
    setState(State::Collected);
}

void CollectibleObject::setState(State newState) {
    if (newState == state)
        return;
    // nextState is set before the animation starts, because a missing animation completes at once
    // and its following state must not be overwritten.
    state = nextState = newState;
    switch (state) {
    case State::None: return;
    case State::Appear: return playThen("appear", State::Idle);
    case State::Idle: return setAnimation("idle", true);
    case State::Collected: SoundUtils::playSound("chp.mp3"); return playThen("collected", State::Removed);
    case State::Disappear: return playThen("disappear", State::Removed);
    case State::Removed: return removeFromParent();
    }
}

void CollectibleObject::playThen(std::string_view animation, State following) {
    setAnimation(animation, false, [this, following] { nextState = following; });
}
