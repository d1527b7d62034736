/*
 * Sets up a fighter and drives it from frame to frame. init() finds the slots and registers the
 * hit listeners before it hands over to the subclass's initialize(). After that, update()
 * refreshes the body box, runs the current state and looks for a newly opened attack box, while
 * handleMessage() passes incoming hits to the same state. The rest helps states with facing,
 * movement and decoration.
 */
#include "actors/Character.h"

#include "actors/HealthBar.h"
#include "data/Config.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/BitmapLabel.h"
#include "services/Utils.h"

using namespace engine;

namespace {

constexpr float kGroundBelowMiddle = 160;
constexpr int kManaCap = 20;
constexpr float kNumberRise = 100, kNumberSeconds = 1, kNumberScale = 0.5f;

} // namespace

// True only on the refresh where the width passes from below 1 to 1 or more: widths of 0, 40, 42
// give false, true, false.
bool refreshAttackBox(const Slot* slot, Rect& box) {
    const bool wasOpen = box.width >= 1;
    Utils::getBoxForSlot(slot, box);
    return !wasOpen && box.width >= 1;
}

// 7 becomes "07" and 12 stays "12"; the zero is meant for numbers from 0 to 9.
std::string numberedName(const std::string& prefix, int number) {
    return prefix + (number < 10 ? "0" : "") + std::to_string(number);
}

bool Character::init() {
    if (!BaseGameObject::init())
        return false;
    setAnchor(anchor::kBottom);
    setY(windowSize().height / 2 - kGroundBelowMiddle);
    attackSlot = skeleton->findSlot("attack_box");
    listenForEndedHits();
    return initialize();
}

void Character::loadStats(const Config& config) {
    hp = maxHp = config.getInt("hp");
    atk = baseAtk = config.getInt("atk");
    def = baseDef = config.getInt("def");
    spd = config.getInt("spd");
}

void Character::loadConfigs(const ValueDict& map) {
    fallSlide = {Utils::getFloat(map, "startFallTime"), Utils::getFloat(map, "endFallTime")};
}

void Character::update(float dt) {
    BaseGameObject::update(dt);
    if (currentState)
        currentState->execute(*this, dt);
    // Comes after the state has run, because a state that starts an attack empties the box. A box
    // that is open now then counts as the new attack's first hit.
    if (refreshAttackBox(attackSlot, attackBox))
        beginNextHit();
}

void Character::onRemoved() {
    for (const auto& cleanUp : cleanUps)
        cleanUp();
}

void Character::changeState(State<Character>* state) {
    // The old state leaves before the new one enters, and currentState already names the new one
    // during enter(). Changing to the state that is already current runs both calls too.
    if (currentState) {
        previousState = currentState;
        currentState->exit(*this);
    }
    currentState = state;
    state->enter(*this);
}

void Character::turnOn(const Character* attacker) {
    clearAttack();
    faceTo(attacker);
}

bool Character::handleMessage(const Message& message) {
    // A projectile born after its attack ended is never recorded, so it would set off a reaction on every frame.
    if (message.type == MessageType::Hit && static_cast<const HitData*>(message.data)->attackId < 0)
        return false;
    return currentState && currentState->onMessage(*this, message);
}

// The timer holds a reference, so the counter must live as long as the timer does. A value above
// the cap is left alone: 25 stays 25.
void Character::regenerateMana(int& mana) {
    every("updateMana", 1, [&mana] {
        if (mana < kManaCap)
            ++mana;
    });
}

void Character::faceTo(const Node* object) {
    if (object)
        setFacingLeft(object->x() < x());
}

// Steps away from the given point whichever way the character faces; a point at the same x counts
// as being on the right.
void Character::moveAgainstTargetPos(float distance, Vec2 from) {
    setX(from.x >= x() ? x() - distance : x() + distance);
}

void Character::moveDuring(TimeWindow window, float speed, float dt) {
    if (window.contains(stateTime))
        moveForward(speed * dt);
}

// The second box is the first mirrored about the character's own x: one from 20 to 70 also covers
// -70 to -20.
bool Character::isPointInBox(Vec2 point, const Rect& box) const {
    const Transform transform = toParent();
    return transform.apply(box).contains(point) ||
           transform.apply(Rect{-box.right(), box.y, box.width, box.height}).contains(point);
}

// The position is in the space of the character's parent, so the caller has to add the label
// there. It then removes itself after a second.
Ref<Node> Character::newBloodText(std::string text, Color color) const {
    const auto label = make<BitmapLabel>(std::move(text), "digit.fnt");
    label->setAnchor(anchor::kBottom);
    label->setPosition({x(), getBodyBox().top()});
    label->setColor(color);
    label->setScale(kNumberScale);
    label->run(
        act::sequence(act::together(act::moveBy(kNumberSeconds, {0, kNumberRise}), act::fadeTo(kNumberSeconds, 0)),
                      act::removeSelf()));
    return label;
}

Node* Character::addBuffIcon(const std::string& image, IconTurn turn) {
    Node* icon = add(make<Sprite>(imageFile(image)));
    icon->setAnchor(anchor::kBottom);
    const auto follow = [this, icon, turn](float) {
        icon->setY(bodyBox.top());
        // The icon inherits its owner's mirroring. Mirroring it when the owner faces right makes
        // one mirroring in either case, so it looks the same both ways.
        if (turn == IconTurn::Never)
            icon->setSkewY(isFacingLeft() ? 0 : kMirrored);
    };
    // Places the icon at once, without waiting for the next frame.
    follow(0);
    icon->everyFrame("update", follow);
    return icon;
}

void Character::refreshHealthBar(HealthBar& bar) const {
    bar.setY(bodyBox.top());
    bar.setSkewY(skewY()); // undoes the facing: a bar always drains towards the left
    bar.updateHp(getHpPercent());
}
