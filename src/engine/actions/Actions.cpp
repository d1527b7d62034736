/*
 * Combines actions and wraps plain functions as actions. All of it rests on what advance()
 * returns: a negative number keeps an action running, and anything else is the time it did not
 * use. Sequence hands that time to its next step, Together gives back the smallest remainder of
 * its parts, and Forever spends it on the next round, so chained actions do not drift with the
 * frame rate.
 */
#include "engine/actions/Actions.h"

#include "engine/core/Runtime.h"

namespace engine::act {

namespace {

constexpr float kUnderWay = -1;

// Calls its function once a frame, which answers as advance() does.
class EachFrame : public ActionBase {
public:
    explicit EachFrame(std::function<float(Node&, float)> advance) : advance_(std::move(advance)) {}

    void start(Node& /*target*/) override {}
    float advance(Node& target, float dt) override { return advance_(target, dt); }

private:
    std::function<float(Node&, float)> advance_;
};

class Sequence : public ActionBase {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& target) override { startStep(0, target); }

    // One frame can finish several steps. With two steps of 0.5 s and a dt of 0.6, the first gives
    // back 0.1 and the second starts and advances by that 0.1. If a step removes the target, the
    // rest are skipped and the sequence counts as finished.
    float advance(Node& target, float dt) override {
        while (current_ < steps_.size() && !target.isRemoved()) {
            dt = steps_[current_]->advance(target, dt);
            if (dt < 0)
                return kUnderWay;
            // A step starts only when its turn comes, so it sees the node as the previous step
            // left it.
            startStep(current_ + 1, target);
        }
        return dt;
    }

private:
    void startStep(size_t index, Node& target) {
        current_ = index;
        if (index < steps_.size())
            steps_[index]->start(target);
    }

    std::vector<Action> steps_;
    size_t current_ = 0;
};

class Together : public ActionBase {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& target) override {
        isDone_.assign(parts_.size(), false);
        for (const Action& part : parts_)
            part->start(target);
    }

    // Lasts as long as its longest part. Parts of 0.2 s and 0.5 s given 0.6 leave 0.4 and 0.1, so
    // 0.1 is passed on. One part under way makes the minimum negative, and parts finished in
    // earlier frames are no longer asked.
    float advance(Node& target, float dt) override {
        float left = dt;
        for (size_t i = 0; i < parts_.size(); ++i)
            if (!isDone_[i]) {
                const float leftOfPart = parts_[i]->advance(target, dt);
                isDone_[i] = leftOfPart >= 0;
                left = std::min(left, leftOfPart);
            }
        return left;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> isDone_;
};

class Forever : public ActionBase {
public:
    explicit Forever(Action action) : action_(std::move(action)) {}

    void start(Node& target) override { action_->start(target); }

    // A round of 0.5 s given 1.2 runs twice, with 0.7 and then 0.2 left, and the third round
    // starts with that 0.2.
    float advance(Node& target, float dt) override {
        // A round that took no time waits for the next frame.
        for (float left = action_->advance(target, dt); left >= 0; left = action_->advance(target, dt)) {
            action_->start(target);
            // Without this check a round made only of instant actions would loop here forever. It
            // comes after start(), so the next round is ready for the next frame.
            if (left >= dt || target.isRemoved())
                break;
            dt = left;
        }
        return kUnderWay;
    }

private:
    Action action_;
};

} // namespace

Action call(std::function<void()> function) {
    // Giving back the whole dt makes the call take no time, so a following step begins in the same
    // frame.
    return std::make_unique<EachFrame>([function = std::move(function)](Node&, float dt) {
        function();
        return dt;
    });
}

Action removeSelf() {
    return std::make_unique<EachFrame>([](Node& target, float dt) {
        target.removeFromParent();
        return dt;
    });
}

Action follow(Node& subject, Rect boundary) {
    // The weak reference lets the subject go away first; the target then stays where it was. In a
    // window 800 wide with a boundary from 0 to 2000, a subject at 1000 puts the target at -600,
    // while one at 100 gives 0 and one at 1900 gives -1200, the two limits.
    return std::make_unique<EachFrame>([subject = Weak<Node>(&subject), boundary](Node& target, float) {
        const float width = windowSize().width;
        if (subject)
            target.setPosition(
                {std::min(std::max(width / 2 - subject->x(), width - boundary.right()), -boundary.x), 0});
        return kUnderWay;
    });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action forever(Action action) {
    return std::make_unique<Forever>(std::move(action));
}

} // namespace engine::act
