#pragma once

#include "actors/BaseGameObject.h"

class Player;

enum class CollectibleObjectType { None, FoodItem01, FoodItem02, FoodItem03 };

// Food dropped by an enemy. It updates itself, and leaves the field once eaten or ignored for long enough.
class CollectibleObject : public BaseGameObject {
public:
    enum class State { None, Appear, Idle, Collected, Disappear, Removed };

    static engine::Ref<CollectibleObject> create(CollectibleObjectType type); // null for None

    explicit CollectibleObject(CollectibleObjectType type) : type(type) {}
    bool init() override;
    void update(float dt) override;
    std::string getSkeletonName() const override { return "collectible"; }

    // Heals the player, once.
    void apply(Player* player);

    const CollectibleObjectType type;
    State state = State::None;

private:
    void setState(State newState);
    void playThen(std::string_view animation, State following);

    State nextState = State::None;
    float age = 0;
};
