/*
 * Queues touches, keys and wheel turns as they come, and hands them to nodes only in deliver().
 * Unpaired events are filtered out on entry, using the sets of fingers and keys now down. On
 * delivery the overlay's nodes are asked before the scene's, front to back, until one handles the
 * event. The node that takes a touch's start is remembered in claims_ and receives the rest of
 * that touch.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {

namespace {

using Nodes = std::vector<Ref<Node>>;

// Walks children from last to first, which is front to back if they are sorted by z. Children with
// z of 0 or more come before their parent, negative ones after: -1, 0, 2 gives 2, 0, parent, -1. A
// node that is not admitted takes its whole subtree with it.
template <class Admits>
void collectFrontToBack(Node& node, const Admits& admits, Nodes& nodes) {
    if (!node.isRunning() || !admits(node))
        return;
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->z() >= 0; ++child)
        collectFrontToBack(**child, admits, nodes);
    nodes.push_back(node.shared_from_this());
    for (; child != node.children().rend(); ++child)
        collectFrontToBack(**child, admits, nodes);
}

// The candidates are fixed before any is asked, so a screen opened by this event does not receive it too.
template <class Admits, class Handles>
Node* firstToHandle(std::array<Node*, 2> roots, const Admits& admits, const Handles& handles) {
    Nodes candidates;
    for (Node* root : roots)
        if (root)
            collectFrontToBack(*root, admits, candidates);
    // An earlier handler may have changed the tree, so each node's state is checked just before
    // its turn.
    for (const Ref<Node>& node : candidates)
        if (node->isActive() && handles(*node))
            return node.get();
    return nullptr;
}

auto admitting(Vec2 position) {
    return [position](const Node& node) { return node.admitsTouchAt(position); };
}

} // namespace

void Input::touch(const Touch& touch) {
    // A second start without an end cancels the first touch, so its claimant is not left waiting.
    if (touch.phase == TouchPhase::Began && fingersDown_.contains(touch.finger))
        this->touch({TouchPhase::Cancelled, touch.finger, touch.position});
    if (touch.phase != TouchPhase::Began && !fingersDown_.contains(touch.finger))
        return;
    if (touch.isOver())
        fingersDown_.erase(touch.finger);
    else
        fingersDown_[touch.finger] = touch.position;
    queue_.emplace_back([this, touch](Roots roots) { deliverTouch(roots, touch); });
}

void Input::deliverTouch(Roots roots, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // If nobody handles the start, the claim is null and the rest of the touch goes nowhere.
        claims_[touch.finger] =
            firstToHandle(roots, admitting(touch.position), [&](Node& node) { return node.handleTouch(touch); });
        return;
    }
    Node* claimant = claims_[touch.finger].get();
    if (touch.isOver())
        claims_.erase(touch.finger);
    if (claimant && claimant->isActive())
        claimant->handleTouch(touch);
}

void Input::key(Key key, bool isDown) {
    // Drops a press of a key already down and a release of one that is not.
    if (isDown ? !keysDown_.insert(key).second : keysDown_.erase(key) == 0)
        return;
    queue_.emplace_back([event = KeyEvent{key, isDown}](Roots roots) {
        firstToHandle(
            roots, [](const Node&) { return true; }, [&](Node& node) { return node.handleKey(event); });
    });
}

void Input::wheel(Vec2 position, float notchesUp) {
    queue_.emplace_back([=](Roots roots) {
        firstToHandle(roots, admitting(position), [&](Node& node) { return node.handleWheel(position, notchesUp); });
    });
}

void Input::releaseAll() {
    // Loops over a copy, because touch() erases from fingersDown_; the keys below need the same.
    for (const auto& [finger, position] : std::map(fingersDown_))
        touch({TouchPhase::Cancelled, finger, position});
    // Back acts when it is released, and losing the keyboard must not press it.
    keysDown_.erase(Key::Back);
    for (const Key held : std::set(keysDown_))
        key(held, false);
}

void Input::deliver(Node& overlay, Node* scene) {
    // The queue is emptied first, so events that handlers add wait for the next deliver().
    for (const auto& event : std::exchange(queue_, {}))
        event({&overlay, scene});
}

std::optional<Key> keyFromName(std::string_view name) {
    // The index is cast to Key, so this order must match the enum's: "Left" is at 1 and becomes
    // the Key of value 1.
    constexpr std::array kNames{"Escape", "Left", "Right", "Up", "Down", "Space", "Return", "1", "2",
                                "3",      "4",    "A",     "D",  "N",    "R",     "S",      "W", "Z"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<Key>(found - kNames.begin()));
}

} // namespace engine
