/*
 * Plays a battle with a beginner's slow and imprecise hands. Every frame first runs the
 * countdowns; then either a turn in progress goes on, or, on every fifth frame, the newcomer looks
 * at the field and follows the tutorial's arrow, deals with the nearest foe or walks on. The
 * timers live apart from the player object, which is built anew for each frame. The settings
 * passed in decide whether turning is exact or done by fixed presses, and only the latter kind
 * tries the tutorial's lessons.
 */
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/Cooldown.h"
#include "battle/screen/GameLayer.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Hands.h"

#include <cmath>

namespace playtest {

using namespace engine;
using namespace hands;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerLook = 5;
constexpr int kFramesToNoticeBehind = 30; // someone new takes half a second to see that a foe has come round behind
constexpr int kFramesPerLesson = 4 * kFramesPerSecond;
constexpr int kFramesFromJumpToAttack = 12;

// What the tutorial taught, tried in turn every few seconds by the clumsy newcomer.
enum class Lesson { Dash, JumpAttack, Skill, Special };
constexpr std::array kLessons{Lesson::Dash, Lesson::JumpAttack, Lesson::Skill, Lesson::Special};

// What the newcomer carries from one frame to the next.
struct Habits {
    int frame = 0;
    // Attack is allowed at 0 or below; it goes on falling while no attack is pressed.
    int framesToAttack = 0;
    int framesBehind = 0;
    int framesTurning = 0; // the arrow key is still down for a press to turn
    float turningTo = 0;
    int framesToLesson = kFramesPerLesson;
    // -1 means that no attack is waiting for a jump.
    int framesToAttackInTheAir = -1;
    std::size_t nextLesson = 0;
};

class Newcomer {
public:
    Newcomer(GameLayer& battle, const NewcomerHands& hands, Habits& habits)
        : battle_(battle), hero_(*battle.hero), hands_(hands), habits_(habits) {}

    void decide() {
        // Runs before the early returns below, so that time also passes while turning and between
        // looks.
        countDown();
        if (habits_.framesTurning > 0)
            return keepTurning();
        if (habits_.frame++ % kFramesPerLook != 0)
            return;
        if (const Node* arrow = battle_.child("arrow"))
            return pressHighlighted(battle_, *arrow);
        if (const Enemy* foe = nearestFoe())
            return face(*foe);
        walk(isWayOpen(battle_) ? 1 : 0);
    }

private:
    bool isClumsy() const { return hands_.framesPerTurn > 0; }

    void countDown() {
        habits_.framesToAttack -= 1;
        habits_.framesToLesson -= 1;
        // Tests for 0 and then lowers the count, so a press set for 12 comes on the 13th frame
        // after the jump and leaves -1 behind, which stops the countdown.
        if (habits_.framesToAttackInTheAir >= 0 && habits_.framesToAttackInTheAir-- == 0)
            press(Key::S);
    }

    // A press of the arrow key to turn lasts as long as a press does, so it walks the hero too.
    void keepTurning() {
        // The key went down when the turn was set, so a count of 3 keeps it down for three frames
        // and lets it go on the next.
        walk(--habits_.framesTurning > 0 ? habits_.turningTo : 0);
        mash();
    }

    const Enemy* nearestFoe() const {
        const Enemy* nearest = nullptr;
        for (const Enemy* enemy : battle_.enemies())
            if (enemy->hp > 0 && enemy->currentState && (!nearest || gapTo(*enemy, hero_) < gapTo(*nearest, hero_)))
                nearest = enemy;
        return nearest;
    }

    void face(const Enemy& foe) {
        const float side = foe.getBodyBox().center().x >= hero_.x() ? 1 : -1, gap = gapTo(foe, hero_);
        // The clumsy newcomer takes a foe close by for one in front, wherever it stands.
        const bool seemsInFront = hero_.facing() == side || gap < hands_.frontBand;
        // Grows by 5 at each look, so a foe behind is noticed on the sixth look in a row, at 30.
        // It is not cleared by turning: if the foe is still behind after a press, the next look
        // starts another.
        habits_.framesBehind = seemsInFront ? 0 : habits_.framesBehind + kFramesPerLook;
        if (!seemsInFront && habits_.framesBehind >= kFramesToNoticeBehind && isClumsy()) {
            habits_.framesTurning = hands_.framesPerTurn;
            habits_.turningTo = side;
            walk(side);
        } else if (seemsInFront || habits_.framesBehind >= kFramesToNoticeBehind) {
            // Until the foe is noticed, neither branch runs and the arrow keys stay as they were,
            // so the hero may walk on away from it.
            walk(gap < hands_.walkUpTo(hero_) && seemsInFront ? 0 : side);
        }
        // Clumsy hands attack only what seems to be in front and within swinging distance; the
        // others mash at any distance, even before they have turned.
        if (isClumsy() && (!seemsInFront || gap >= hands_.swingReach(hero_)))
            return;
        mash();
        if (isClumsy() && habits_.framesToLesson <= 0)
            tryLesson();
    }

    void mash() {
        if (habits_.framesToAttack > 0 || !battle_.find("attackButton")->isVisible())
            return;
        press(Key::S);
        habits_.framesToAttack = hands_.framesPerAttack;
    }

    bool isReady(const char* timer) const {
        const auto* cooldown = battle_.find<Cooldown>(timer);
        return cooldown && cooldown->isReady();
    }

    void tryLesson() {
        // Reset whether or not the lesson's key has any effect, so each lesson uses up its turn
        // and the next one waits another 240 frames.
        habits_.framesToLesson = kFramesPerLesson;
        switch (kLessons[habits_.nextLesson++ % kLessons.size()]) {
        case Lesson::Dash: return press(Key::D);
        case Lesson::JumpAttack:
            press(Key::A);
            habits_.framesToAttackInTheAir = kFramesFromJumpToAttack;
            return;
        case Lesson::Skill: return press(Key::Digit1);
        case Lesson::Special:
            if (!battle_.find("meterPanel")->isVisible())
                press(Key::W);
            return;
        }
    }

    GameLayer& battle_;
    const Player& hero_;
    const NewcomerHands& hands_;
    Habits& habits_;
};

} // namespace

float NewcomerHands::swingReach(const Player& hero) const {
    return std::max(swingFrom, reachOf(hero));
}

float NewcomerHands::walkUpTo(const Player& hero) const {
    return walkUpToGap > 0 ? walkUpToGap : reachOf(hero);
}

NewcomerHands NewcomerHands::clumsy(float pressSeconds, float paceSeconds) {
    constexpr float kFrontBand = 50, kSwingFrom = 180, kWalkUpTo = 60;
    const auto frames = [](float seconds) {
        // At least 1, because 0 frames per turn would mean that the newcomer is not clumsy. A
        // press of 0.1 seconds becomes 6 frames.
        return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    };
    return {frames(pressSeconds), frames(paceSeconds), kFrontBand, kSwingFrom, kWalkUpTo};
}

Outcome playAsNewcomer(Session& session, float seconds, const NewcomerHands& hands) {
    Habits habits;
    // The habits must outlast each Newcomer, and the battle is handed over every single frame
    // because the habits count in frames.
    return fightOut(session, seconds, 1, [&](GameLayer& battle) { Newcomer(battle, hands, habits).decide(); });
}

} // namespace playtest
