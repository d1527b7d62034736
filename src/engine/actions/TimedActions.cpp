/*
 * Implements the actions of fixed length. TimedAction turns elapsed time into eased progress and
 * passes it to apply(), which a Tween forwards to a step function. That step is made anew by
 * `begin_` at each start, from the state the node has then, so the same action can be repeated.
 * The factories below differ mainly in the step they supply.
 */
#include "engine/actions/Actions.h"

#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

void TimedAction::start(Node& /*target*/) {
    elapsed_ = 0;
}

// The result serves both meanings of the contract. For a 0.5 s action, 0.4 s elapsed gives -0.1,
// still under way; another 0.3 gives 0.2 left over.
float TimedAction::advance(Node& target, float dt) {
    elapsed_ += dt;
    // Comparing first avoids dividing by a duration of zero, and makes the last step get exactly 1
    // however far the frame overshoots.
    const float progress = elapsed_ >= duration_ ? 1 : elapsed_ / duration_;
    apply(target, easing_ ? easing_(progress, rate_) : progress);
    return elapsed_ - duration_;
}

} // namespace engine

namespace engine::act {

namespace {

using Step = std::function<void(Node&, float progress)>;

// `begin` looks at the node as the action starts and gives the step for that run.
class Tween : public TimedAction {
public:
    Tween(float seconds, std::function<Step(Node&)> begin) : TimedAction(seconds), begin_(std::move(begin)) {}

    void start(Node& target) override {
        TimedAction::start(target);
        // A fresh step also resets what the step remembers, such as the progress already covered
        // in moving().
        step_ = begin_(target);
    }

private:
    void apply(Node& target, float progress) override { step_(target, progress); }

    std::function<Step(Node&)> begin_;
    Step step_;
};

Timed tween(float seconds, std::function<Step(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

// Adds only the part of the offset covered since the last step, so other movement is kept. For an
// offset of 50, progress 0.2 and then 0.5 adds 10 and then 15.
Step moving(Vec2 offset) {
    return [offset, done = 0.0f](Node& node, float progress) mutable {
        node.setPosition(node.position() + offset * (progress - done));
        done = progress;
    };
}

Step scaling(const Node& start, Vec2 to) {
    return [from = Vec2{start.scaleX(), start.scaleY()}, to](Node& node, float progress) {
        node.setScale(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress));
    };
}

} // namespace

Timed delay(float seconds) {
    return tween(seconds, [](Node&) { return [](Node&, float) {}; });
}

Timed moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node&) { return moving(offset); });
}

Timed moveTo(float seconds, Vec2 position) {
    // The distance is fixed at the start, so if something else moves the node meanwhile, it ends
    // away from `position` by that much.
    return tween(seconds, [=](Node& start) { return moving(position - start.position()); });
}

Timed scaleTo(float seconds, float scale) {
    return tween(seconds, [=](Node& start) { return scaling(start, {scale, scale}); });
}

Timed rotateBy(float seconds, float degreesClockwise) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.rotation()](Node& node, float progress) {
            // Set from the starting angle rather than added up, so it overrides other rotation
            // made meanwhile.
            node.setRotation(from + degreesClockwise * progress);
        };
    });
}

Timed fadeTo(float seconds, uint8_t opacity) {
    return tween(seconds, [=](Node& start) {
        return
            [from = static_cast<float>(start.opacity()), to = static_cast<float>(opacity)](Node& node, float progress) {
                node.setOpacity(static_cast<uint8_t>(std::lerp(from, to, progress)));
            };
    });
}

Timed blink(float seconds, int times) {
    return tween(seconds, [=](Node& start) {
        return [times, wasVisible = start.isVisible()](Node& node, float progress) {
            // Each blink is hidden for its first half and shown for its second. With 2 blinks,
            // progress 0.1 is hidden and 0.3 is shown. The last step restores the visibility found
            // at the start.
            node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Timed flipbook(std::vector<SpriteFrame> frames, float secondsEach) {
    // Counted before `frames` is moved into the step, since the duration below needs it too.
    const auto count = static_cast<float>(frames.size());
    Step step = [frames = std::move(frames), count](Node& node, float progress) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !frames.empty())
            sprite->setFrame(frames[static_cast<size_t>(std::min(progress * count, count - 1))]);
    };
    return tween(secondsEach * count, [step = std::move(step)](Node&) { return step; });
}

Timed easeIn(Timed action, float rate) {
    // A rate of 2 turns progress 0.5 into 0.25. Since 1 to any power is 1, the action still ends
    // exactly at its goal.
    action->setEasing([](float progress, float power) { return std::pow(progress, power); }, rate);
    return action;
}

} // namespace engine::act
