#pragma once

#include "actors/ActorEvents.h"
#include "services/Message.h"

#include <algorithm>
#include <cstddef>

template <class Owner>
class State {
public:
    virtual ~State() = default;

    virtual void enter(Owner& owner) = 0;
    virtual void execute(Owner& owner, float dt) = 0;
    virtual void exit(Owner& /*owner*/) {}
    virtual bool onMessage(Owner& owner, const Message& message) = 0; // true when handled
};

// A state that plays one animation. States are shared, so whatever they must remember lives in the character.
class CharacterBaseState : public State<Character> {
public:
    void enter(Character& character) final;
    // Passes each new hit to onAttacked. One that is not then taken is offered again while the boxes overlap.
    bool onMessage(Character& character, const Message& message) override;

    virtual const char* getAnim() const = 0;
    virtual bool isLoop() const = 0;

private:
    virtual void start(Character& character) = 0;
    virtual void end(Character& character) = 0;
    virtual bool takeHit(Character& character, const HitData& hit) = 0;
};

// Gives the states of one kind of fighter hooks that take that kind.
template <class Owner>
class StateOf : public CharacterBaseState {
public:
    void execute(Character& character, float dt) final { onUpdate(static_cast<Owner&>(character), dt); }

protected:
    virtual void onStart(Owner&) {} // before the animation is chosen
    virtual void onUpdate(Owner&, float /*dt*/) {}
    virtual void onEnd(Owner&) = 0; // a one-shot animation has played to its end
    virtual bool onAttacked(Owner&, const HitData& hit) = 0;

private:
    void start(Character& character) final { onStart(static_cast<Owner&>(character)); }
    void end(Character& character) final { onEnd(static_cast<Owner&>(character)); }
    bool takeHit(Character& character, const HitData& hit) final {
        return onAttacked(static_cast<Owner&>(character), hit);
    }
};

// A string literal as a template argument.
template <size_t kSize>
struct Literal {
    constexpr Literal(const char (&literal)[kSize]) { std::copy_n(literal, kSize, text); }
    char text[kSize];
};

// Makes a concrete state, with its single instance: struct AllyFall : OneShot<AllyFall, AllyState, "fall"> {};
template <class Self, class Base, Literal kAnimation = "", bool kIsLoop = false>
struct OneShot : Base {
    static Self* getInstance() {
        static Self instance;
        return &instance;
    }
    const char* getAnim() const override { return kAnimation.text; }
    bool isLoop() const override { return kIsLoop; }
};

template <class Self, class Base, Literal kAnimation>
using Looping = OneShot<Self, Base, kAnimation, true>;
