/*
 * Ties the engine's parts together for a host that calls step(), draws, and then calls endFrame().
 * A step passes on input, advances the scheduler and the audio and runs the posted functions last.
 * The constructor registers the object that runtime(), and through it post() and windowSize(),
 * will use, so only one may exist at a time.
 */
#include "engine/core/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <cassert>

namespace engine {

namespace {

constexpr float kLongestStep = 1.0f / 20; // the shortest hit window, so that a stall never skips one

Runtime* current = nullptr;

} // namespace

Runtime::Runtime() : overlay_(make<Node>()) {
    assert(!current);
    // Set before the overlay enters, so that code run by entering can already call runtime().
    current = this;
    overlay_->enter();
}

Runtime::~Runtime() {
    // The order matters: the hooks stop the services that post here, then the nodes go, and the
    // caches are purged once those nodes have been let go. `current` is cleared last, so
    // destructors can still reach runtime().
    for (const auto& stop : shutdownHooks_)
        stop();
    runScene(nullptr);
    overlay_->removeAllChildren();
    endFrame();
    sheets::purge();
    textures::purge();
    current = nullptr;
}

void Runtime::step(float dt) {
    if (!isLoopRunning_)
        return;
    // A stall of 2 s counts as 0.05 s, and a negative dt as 0.
    dt = std::clamp(dt, 0.0f, kLongestStep);
    input_.deliver(*overlay_, isSceneHeld_ ? nullptr : scene_.get());
    scheduler_.advance(dt, isSceneHeld_ ? overlay_.get() : nullptr);
    audio::update(dt);
    scheduler_.runPosted();
}

void Runtime::endFrame() {
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::vector<Ref<Node>>().swap(removed_);
}

void Runtime::runScene(Ref<Node> scene) {
    if (scene_) {
        scene_->exit();
        // The old scene may be the one whose callback asked for the change, so it must live until
        // the frame ends.
        keepUntilFrameEnds(scene_);
    }
    scene_ = std::move(scene);
    if (scene_)
        scene_->enter();
}

void Runtime::inBackground(std::function<void()> work, std::function<void()> done) {
    if (isDeterministic_) {
        work();
        // Posted even here, so that `done` never runs inside this call, whichever way the work is
        // done.
        scheduler_.post(std::move(done));
        return;
    }
    worker_.add([this, work = std::move(work), done = std::move(done)] {
        work();
        scheduler_.post(done);
    });
}

Runtime& runtime() {
    assert(current);
    return *current;
}

void post(std::function<void()> function) {
    runtime().scheduler().post(std::move(function));
}

void post(Node& owner, std::function<void()> function) {
    post([owner = Weak<Node>(&owner), function = std::move(function)] {
        if (owner)
            function();
    });
}

Size windowSize() {
    return runtime().view().visibleSize();
}

} // namespace engine
