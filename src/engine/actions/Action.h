#pragma once

#include <memory>

namespace engine {

class Node;

// Something that happens to a node over time.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    // Called before the first advance, and again whenever a repeat starts over.
    virtual void start(Node& target) = 0;
    // Returns the part of dt left over once finished, or a negative number while still under way.
    virtual float advance(Node& target, float dt) = 0;
};

using Action = std::unique_ptr<ActionBase>;

// An action of fixed length that is told how far along it is, from 0 to 1.
class TimedAction : public ActionBase {
public:
    using Easing = float (*)(float progress, float rate);

    explicit TimedAction(float duration) : duration_(duration) {}
    void setEasing(Easing easing, float rate) {
        easing_ = easing;
        rate_ = rate;
    }

    void start(Node& target) override;
    float advance(Node& target, float dt) final;

protected:
    virtual void apply(Node& target, float progress) = 0;

private:
    float duration_;
    float elapsed_ = 0;
    Easing easing_ = nullptr;
    float rate_ = 1;
};

} // namespace engine
