#pragma once

#include "actors/BaseGameObject.h"
#include "actors/State.h"
#include "engine/files/Value.h"

#include <set>

class Config;
class HealthBar;

// A stretch of a state's time, both ends included.
struct TimeWindow {
    float start = 0, end = 10;

    bool contains(float time) const { return time >= start && time <= end; }
};

// The share of its hit points that a fighter had before and after a hit.
struct HpDrop {
    float before, after;

    bool crossed(std::same_as<float> auto... thresholds) const {
        return ((before > thresholds && after <= thresholds) || ...);
    }
};

// Anyone who fights. The battle loop calls update(), then checkTargetHit() for every possible target.
class Character : public BaseGameObject {
public:
    static constexpr int kNoAttack = -1;

    bool init() override;
    void update(float dt) override;

    // States.
    template <class S>
    void changeState() {
        changeState(S::getInstance());
    }
    void changeState(State<Character>* state);
    template <class... S>
    bool isIn() const {
        return ((currentState == S::getInstance()) || ...);
    }
    // Drops the attack under way, turns to the attacker and enters S.
    template <class S>
    void reactTo(const Character* attacker) {
        turnOn(attacker);
        changeState<S>();
    }
    void turnOn(const Character* attacker);
    bool handleMessage(const Message& message);

    // Attacking.
    void setCurrentAttack(int id, bool notify);
    virtual void clearAttack();
    bool isPerforming(auto... kinds) const { return ((currentAttack == static_cast<int>(kinds)) || ...); }
    bool isHitUnderWay() const { return attackBox.width != 0 && currentAttack != kNoAttack && currentHit != 0; }
    virtual engine::Rect getAttackRange() const { return toParent().apply(attackBox); }
    virtual int getDamage(int attackId, int hitIndex) const = 0;
    virtual bool isFallAttacking() const { return false; }
    virtual bool isBlockableAttacking() const { return false; }
    virtual bool isSpecialAttacking() const { return false; }
    virtual bool isHurtAttacking() const { return false; }
    virtual void checkTargetHit(Character* target);
    void sendHit(Character* target, int attackId, int hitIndex);
    // Lets every target forget that hit, so that it can land again.
    void announceHitEnded(int attackId, int hitIndex);
    void beginNextHit();
    // Plays an attack's sound so that clearAttack() can cut it short, and restarts stateTime.
    void beginAttackState(const std::string& sound);

    // Being hit.
    virtual void attacked(Character* attacker, int attackId, int hitIndex, float factor);
    HpDrop suffer(const HitData& hit, float factor = 1);
    float getHpPercent() const; // 0 to 1
    void addAttacker(Character* attacker, int attackId, int hitIndex);
    bool isNewAttacker(const Character* attacker, int attackId, int hitIndex) const;
    void removeAttacker(const Character* attacker, int attackId, int hitIndex);
    void removeAttacker(const Character* attacker);
    Character* getCurrentAttacker() const; // the newest one still recorded, or null

    // Facing and moving. Facing mirrors the whole node, and so every box.
    bool isFacingLeft() const { return skewY() == kMirrored; }
    float facing() const { return isFacingLeft() ? -1.0f : 1.0f; }
    void setFacingLeft(bool left) { setSkewY(left ? kMirrored : 0); }
    void faceTo(const engine::Node* object);
    void moveForward(float distance) { setX(x() + facing() * distance); }
    void moveBackward(float distance) { moveForward(-distance); }
    void moveAgainstTargetPos(float distance, engine::Vec2 from);
    // Moves ahead (or back, at a negative speed) while stateTime is within the window.
    void moveDuring(TimeWindow window, float speed, float dt);
    // The box, in own space, counts on both sides of the character.
    bool isPointInBox(engine::Vec2 point, const engine::Rect& box) const;

    // Decoration.
    engine::Ref<engine::Node> newBloodText(std::string text, engine::Color color) const;
    enum class IconTurn { WithOwner, Never };
    engine::Node* addBuffIcon(const std::string& image, IconTurn turn);
    // For what the character leaves in the world and must take along when it goes.
    void whenRemoved(std::function<void()> cleanUp) { cleanUps.push_back(std::move(cleanUp)); }

    State<Character>*currentState = nullptr, *previousState = nullptr;
    engine::Rect attackBox; // in own space
    int currentAttack = kNoAttack;
    int currentHit = 0; // counts from 1 each time the attack box opens
    bool isDeathFinished = false, isNoHit = false;
    float stateTime = 0;
    TimeWindow fallSlide{0, 0};
    int hp = 0, atk = 0, def = 0, maxHp = 0, baseAtk = 0, baseDef = 0, spd = 0;

protected:
    static constexpr float kMirrored = 180;

    virtual bool initialize() = 0;
    virtual void loadStats(const Config& config);
    virtual void loadConfigs(const engine::ValueDict& map);
    void onRemoved() override;

    // One point a second, up to a cap that attacks may exceed.
    void regenerateMana(int& mana);
    void refreshHealthBar(HealthBar& bar) const;

private:
    struct Attacker {
        engine::Weak<Character> attacker;
        std::set<std::pair<int, int>> hits; // attack id and hit index
    };

    void listenForEndedHits();

    std::vector<Attacker> attackers;
    std::vector<std::function<void()>> cleanUps;
    const engine::Slot* attackSlot = nullptr;
    int attackSoundId = -1;
};

// Refreshes a box from its slot, and tells whether it has just opened.
bool refreshAttackBox(const engine::Slot* slot, engine::Rect& box);
// The prefix followed by the number in two digits.
std::string numberedName(const std::string& prefix, int number);
