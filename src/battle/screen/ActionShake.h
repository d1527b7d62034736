#pragma once

#include "engine/actions/Action.h"

// Jitters a node at full strength for half the time, then less and less. It restores nothing: the camera places the
// world anew every frame.
class ActionShake : public engine::TimedAction {
public:
    static engine::Action create(float duration, float strength);

    ActionShake(float duration, float strength);

private:
    void apply(engine::Node& target, float progress) override;

    float strength_;
    bool bothAxes_;
};
