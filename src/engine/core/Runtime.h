#pragma once

#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/core/Worker.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace engine {

// The running engine. A host (shell, tool or test) makes one and steps it; everything else reaches it through
// runtime(). It draws nothing itself, so game logic runs without a renderer.
class Runtime {
public:
    Runtime();
    ~Runtime(); // destroys the scene

    // One frame of logic: input, actions, updates, timers, posted functions. dt is clamped after a stall.
    void step(float dt);
    // After drawing: lets go of the nodes removed during this frame.
    void endFrame();

    void runScene(Ref<Node> scene);
    Node* scene() const { return scene_.get(); }
    // Drawn above the scene and asked first for input; for the platform's own things, such as ads.
    Node& overlay() { return *overlay_; }
    // While held, the scene stands still and takes no input; the overlay and posted functions go on.
    void setSceneHeld(bool held) { isSceneHeld_ = held; }

    // While stopped, step() does nothing: the application is in the background.
    void stopLoop() { isLoopRunning_ = false; }
    void startLoop() { isLoopRunning_ = true; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    void requestQuit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }

    // Hosts that need equal runs for equal input set this: background loads then complete on the next frame.
    void setDeterministic(bool deterministic) { isDeterministic_ = deterministic; }
    bool isDeterministic() const { return isDeterministic_; }

    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    View& view() { return view_; }

    // Calls, at once, every running node that listens to `event` (Node::listen).
    void emit(std::string_view event, void* payload = nullptr) { scheduler_.emit(event, payload); }

    // Runs `work` on another thread, then `done` on this one in a later frame.
    void inBackground(std::function<void()> work, std::function<void()> done);
    // For services with threads of their own, which must stop before the runtime they post to goes.
    void onShutdown(std::function<void()> stop) { shutdownHooks_.push_back(std::move(stop)); }
    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }

private:
    Scheduler scheduler_;
    Input input_;
    View view_;
    Ref<Node> scene_, overlay_;
    std::vector<Ref<Node>> removed_;
    std::vector<std::function<void()>> shutdownHooks_;
    float frameInterval_ = 1.0f / 60;
    bool isLoopRunning_ = true, isSceneHeld_ = false, isQuitRequested_ = false, isDeterministic_ = false;
    Worker worker_; // last, so that it has stopped before the scheduler it posts to goes
};

Runtime& runtime();

void post(std::function<void()> function);
// Dropped when `owner` has left the tree by then.
void post(Node& owner, std::function<void()> function);
// The visible part of the design area.
Size windowSize();

} // namespace engine
