/*
 * Turns script words into input for the running game. Handlers read their arguments in script
 * order, then use the Session's own gestures or hand one raw event to the runtime and step a frame
 * so that the game can react to it. The table at the end is what runScript() looks command names
 * up in.
 */
#include "playtest/Script.h"

#include "playtest/Monkey.h"

namespace playtest {

using namespace engine;

namespace {

void touch(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    static const std::map<std::string, TouchPhase> phases{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    const auto phase = phases.find(arguments.word());
    if (phase == phases.end())
        throw Failure("expected down, move or up");
    // One phase and one frame a command, so a script can do other things between "down" and "up".
    runtime().input().touch({phase->second, 0, arguments.point()});
    session.step();
}

void key(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    // A key that the game does not know does nothing, as in a window.
    const std::optional<Key> named = keyFromName(arguments.word());
    const std::string edge = arguments.rest();
    if (!edge.empty() && edge != "down" && edge != "up")
        throw Failure("expected down or up");
    // Without an edge the key goes down and up, which takes two frames; with one it takes a single
    // frame and the key stays as it was put.
    if (named && edge.empty())
        return session.press(*named);
    if (named)
        runtime().input().key(*named, edge == "down");
    session.step();
}

void until(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    const std::string scene = arguments.word();
    session.until(scene, arguments.numberOr(60));
}

void drag(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    // Read on its own line because C++ does not fix the order in which a call's arguments are
    // evaluated.
    const Vec2 from = arguments.point();
    session.drag(from, arguments.point());
}

void wheel(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    const Vec2 position = arguments.point();
    runtime().input().wheel(position, arguments.number());
    session.step();
}

void monkey(Session& session, Arguments& arguments, JsonObject& reply) {
    reply.add("scenes", listOf(runMonkey(session, arguments.integer()), jsonString));
}

} // namespace

Commands inputCommands() {
    // "skip-time" only moves the clock: no frame runs, and waits are not shortened by it.
    return {
        {"wait", [](Session& session, Arguments& arguments, JsonObject&) { session.wait(arguments.number()); }},
        {"tap", [](Session& session, Arguments& arguments, JsonObject&) { session.tap(arguments.word()); }},
        {"skip-time", [](Session& session, Arguments& arguments, JsonObject&) { session.now += arguments.number(); }},
        {"until", until},
        {"touch", touch},
        {"key", key},
        {"drag", drag},
        {"wheel", wheel},
        {"monkey", monkey}};
}

} // namespace playtest
