#pragma once

#include "engine/RenderFixture.h"

namespace engine {

// Steps the runtime by hand, and notes in `log` what happened in which order.
class EngineFixture : public RenderFixture {
protected:
    void frames(int count) {
        for (; count > 0; --count) {
            runtime().step(1.0f / 60);
            runtime().endFrame();
        }
    }

    std::function<void()> note(std::string mark) {
        return [this, mark = std::move(mark)] { log += mark; };
    }

    static Node* newNode() { return runtime().scene()->add(make<Node>()); }

    void touch(TouchPhase phase, Vec2 position, int finger = 0) {
        runtime().input().touch({phase, finger, position});
        frames(1);
    }

    void tap(Vec2 position) {
        touch(TouchPhase::Began, position);
        touch(TouchPhase::Ended, position);
    }

    std::string log;
};

} // namespace engine
