#pragma once

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace engine {

class Input;
class View;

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
    Node* scene() const;
    // Drawn above the scene and asked first for input; for the platform's own things, such as ads.
    Node& overlay();
    // While held, the scene stands still and takes no input; the overlay and posted functions go on.
    void setSceneHeld(bool held);

    // While stopped, step() does nothing: the application is in the background.
    void stopLoop();
    void startLoop();
    bool isLoopRunning() const;
    void setFrameInterval(float seconds);
    float frameInterval() const;

    void requestQuit();
    bool isQuitRequested() const;

    // Hosts that need equal runs for equal input set this: background loads then complete on the next frame.
    void setDeterministic(bool deterministic);
    bool isDeterministic() const;

    Scheduler& scheduler();
    Input& input();
    View& view();

    // Calls, at once, every running node that listens to `event` (Node::listen).
    void emit(std::string_view event, void* payload = nullptr);
};

Runtime& runtime();
bool hasRuntime();

void post(std::function<void()> function);
// Dropped when `owner` has left the tree by then.
void post(Node& owner, std::function<void()> function);
// The visible part of the design area.
Size windowSize();

} // namespace engine
