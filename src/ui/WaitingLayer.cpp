/*
 * Centres a picture that turns once a second without end, and pops a layer when five seconds have
 * passed.
 */
#include "ui/WaitingLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "ui/LayerManager.h"

using namespace engine;

bool WaitingLayer::init() {
    constexpr float kPatienceSeconds = 5;
    BaseLayer::init();
    addImage(*this, imageFile("waiting.png"), windowSize().center())->run(act::forever(act::rotateBy(1, 360)));
    after("waiting", kPatienceSeconds, [] { layers().popLayer(); });
    return true;
}
