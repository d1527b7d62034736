#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <functional>
#include <vector>

// node->run(act::forever(act::sequence(act::moveBy(0.5f, {0, 50}), act::moveBy(0.5f, {0, -50}))));
namespace engine::act {

using Timed = std::unique_ptr<TimedAction>;

Timed delay(float seconds);
// Moves add to whatever else moves the node meanwhile.
Timed moveBy(float seconds, Vec2 offset);
Timed moveTo(float seconds, Vec2 position);
Timed scaleTo(float seconds, float scale);
Timed rotateBy(float seconds, float degreesClockwise);
Timed fadeTo(float seconds, uint8_t opacity);
Timed blink(float seconds, int times);                              // ends with the visibility it began with
Timed flipbook(std::vector<SpriteFrame> frames, float secondsEach); // for a Sprite

Timed easeIn(Timed action, float rate); // progress ^ rate

Action call(std::function<void()> function);
Action removeSelf();
// Keeps `subject` in the middle of the window without showing anything left or right of `boundary`. Never ends.
Action follow(Node& subject, Rect boundary);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
Action together(Action first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}

} // namespace engine::act
