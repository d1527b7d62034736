/*
 * Checks when and in what order nodes, timers, actions, listeners and handlers are called, and how
 * nodes and the view are placed. Callbacks append marks to the shared log, and the test compares
 * the whole string, so a call that is missing, doubled or out of order shows. Time moves only
 * through frames() and step(), with 1/60 of a second per frame, so that the number of frames gives
 * the expected moment.
 */
#include "engine/EngineFixture.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Parallax.h"

#include <thread>

namespace engine {
namespace {

using Scene = EngineFixture;

// Passes each update on to a function. It must be set before updating is switched on, because
// calling an empty std::function throws.
struct Updater : Node {
    void update(float /*dt*/) override { onUpdate(); }
    std::function<void()> onUpdate;
};

TEST_F(Scene, AFrameRunsInputActionsUpdatesTimersThenPostedFunctions) {
    auto* node = runtime().scene()->add(make<Updater>());
    // Posts from another thread and joins it at once, so the log is not touched by two threads.
    std::jthread([&] {
        post([&] {
            log += "p";
            post(note("P"));
        });
    }).join();
    // Both timers are due at once and fire in the order they were started, whatever their names.
    node->after("second", 0, note("t"));
    node->after("first", 0, note("T"));
    node->onUpdate = note("u");
    node->setUpdating(true);
    // A hidden node must still be updated and run its actions.
    node->setVisible(false);
    node->run(act::call(note("a")));
    node->setKeyHandler([&](const KeyEvent&) { return (log += "i"), true; });
    runtime().input().key(Key::S, true);
    frames(2);
    // The first frame gives "iautTp" and the second "uP". A function posted while posted functions
    // run waits for the next frame.
    EXPECT_EQ(log, "iautTpuP");
}

TEST_F(Scene, TimersRestartByKeyAndFollowTheTimeScale) {
    Node* node = newNode();
    node->after("key", 1, note("old"));
    frames(30);
    // The same key replaces the old timer, which was half way. At half speed 1 second takes 120
    // frames, so nothing may happen within 119.
    node->after("key", 1, note("new"));
    runtime().scheduler().setTimeScale(0.5f);
    frames(119);
    EXPECT_EQ(log, "");
    frames(1);
    EXPECT_EQ(log, "new");

    node->repeat("thrice", 0, 0.1f, 3, note("."));
    runtime().step(30); // a stall counts as one short step
    EXPECT_EQ(log, "new.");
    // At half speed these frames are about 1.7 seconds, time for many more intervals of 0.1, but
    // the count of 3 ends it.
    frames(200);
    EXPECT_EQ(log, "new...");
}

TEST_F(Scene, ExitHoldsASubtreeButPauseOnlyOneNode) {
    Node* parent = newNode();
    parent->everyFrame("tick", [&](float) { log += "p"; });
    parent->add(make<Node>())->everyFrame("tick", [&](float) { log += "c"; });
    parent->listen("event", [&](void*) { log += "e"; });
    // Only the parent stops: its child still ticks and logs "c", while the event finds no listener
    // awake.
    parent->pause();
    frames(1);
    runtime().emit("event");
    parent->resume();
    parent->exit();
    // Exits are not counted. The single enter() below undoes both.
    parent->exit();
    // A node added under a parent that has left must not start by itself.
    const Node* late = parent->add(make<Node>());
    frames(1);
    runtime().emit("event");
    EXPECT_EQ(log, "c");
    EXPECT_FALSE(late->isRunning());
    parent->enter();
    frames(1);
    EXPECT_EQ(log, "cpc");
}

// Each callback goes on to use its captures and its node, which the sanitizers would catch.
TEST_F(Scene, AnyCallbackMayRemoveItsOwnNode) {
    using Arm = std::function<void(Updater&, const std::function<void()>&)>;
    const std::vector<Arm> kinds{
        [](Updater& node, const auto& die) { node.every("timer", 0, die); },
        [](Updater& node, const auto& die) { node.run(act::forever(act::sequence(act::call(die), act::call(die)))); },
        [](Updater& node, const auto& die) {
            node.onUpdate = die;
            node.setUpdating(true);
        },
        [](Updater& node, const auto& die) { node.listen("event", [die](void*) { die(); }); },
        [](Updater& node, const auto& die) { node.setTouchHandler([die](const Touch&) { return die(), true; }); },
        [](Updater& node, const auto& die) { node.setKeyHandler([die](const KeyEvent&) { return die(), false; }); },
        [](Updater& node, const auto& die) {
            post(node, die);
            post(node, die);
        }};
    for (const Arm& arm : kinds) {
        log.clear();
        Node* screen = newNode();
        auto* node = screen->add(make<Updater>());
        const std::weak_ptr<Node> life = node->weak_from_this();
        // The mark is 40 characters long so that it lives on the heap, where reading it after its
        // release would be noticed. Its last character is the expected "x". The handle must be
        // empty right after the removal, although the node itself is still used here.
        arm(*node, [this, screen, node, handle = Weak(node), mark = std::string(40, 'x')] {
            screen->removeFromParent();
            node->setTouchHandler(nullptr);
            node->setKeyHandler(nullptr);
            log += handle ? "still there" : mark.substr(39);
        });
        // Every kind gets every trigger. The one it waits for removes it, and the others must then
        // find nothing to call, which is why the log holds a single "x".
        runtime().emit("event");
        runtime().input().key(Key::S, true);
        runtime().input().key(Key::S, false);
        tap({1, 1});
        frames(3);
        EXPECT_EQ(log, "x");
        EXPECT_TRUE(life.expired());
    }
}

TEST_F(Scene, AListenerAddedDuringADispatchMissesThatEvent) {
    newNode()->listen("open", [&](void*) {
        newNode()->listen("open", [&](void*) { log += "late"; });
        runtime().emit("nested");
    });
    newNode()->listen("nested", [&](void*) { log += "n"; });
    newNode()->setKeyHandler([&](const KeyEvent&) {
        newNode()->setKeyHandler([&](const KeyEvent&) { return (log += "late"), true; });
        // Returns false to pass the key on, so only the rule under test keeps the new handler from
        // seeing it.
        return (log += "k"), false;
    });
    runtime().emit("open");
    runtime().input().key(Key::Back, true);
    runtime().input().key(Key::Back, true); // auto-repeat
    frames(1);
    EXPECT_EQ(log, "nk");
}

TEST_F(Scene, AChildThatOutlivesItsParentHasNone) {
    const Ref<Node> child = make<Node>();
    // The parent is a temporary and dies at the end of this line, while child keeps its own
    // reference.
    make<Node>()->add(child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Scene, MirroringIsExactAndKeepsSizesPositive) {
    Node* node = newNode();
    node->setPosition({100, 50});
    node->setSkewY(180);
    // The rectangle spans x = 10 to 40, and mirrored about 100 it spans 60 to 90. The comparison
    // is exact, so a rounding error in the sine of 180 degrees would fail it.
    EXPECT_EQ(node->toParent().apply(Rect{10, 0, 30, 20}), (Rect{60, 50, 30, 20}));
}

TEST_F(Scene, ActionsCarryLeftoverTimeAndAddUp) {
    Node* node = newNode();
    // A move of 0.025 seconds is one and a half frames. The rest of the second frame goes to the
    // next step, so the sequence takes 0.05 seconds, or three frames.
    node->run(act::sequence(act::moveBy(0.025f, {10, 0}),
                            act::together(act::moveBy(0.025f, {10, 0}), act::fadeTo(0.01f, 0)),
                            act::call(note("done"))));
    // Runs beside the sequence on the same position. Each may add only its own share, or x or y
    // would end up wrong.
    node->run(act::easeIn(act::moveBy(0.04f, {0, 8}), 0.3f));
    frames(4);
    EXPECT_EQ(log, "done");
    EXPECT_NEAR(node->x(), 20, 1e-3);
    EXPECT_NEAR(node->y(), 8, 1e-3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Scene, FollowStaysInItsBoundaryAndParallaxTrailsIt) {
    Node *world = newNode(), *subject = newNode();
    auto* parallax = world->add(make<Parallax>());
    const Node* layer = parallax->addLayer(make<Node>(), 0, {0.5f, 0.5f}, {7, 0});
    world->run(act::follow(*subject, {0, 0, 1000, 300}));
    // The screen is 400 wide and centres the subject: 200 - 500 = -300. At 50 the world would move
    // to 150 and is held at 0, and at 990 it would move to -790 and is held at 400 - 1000 = -600.
    for (const auto& [subjectX, worldX] : {std::pair{50.0f, 0.0f}, {500.0f, -300.0f}, {990.0f, -600.0f}}) {
        subject->setX(subjectX);
        frames(1);
        // Places the layer by the world's new position, after the frame has moved it.
        parallax->placeLayers();
        EXPECT_EQ(world->x(), worldX);
        EXPECT_EQ(layer->toWorld().tx, 7 + worldX / 2);
    }
}

TEST_F(Scene, EveryPolicyMapsTheWindowToPoints) {
    using enum ResolutionPolicy;
    View view;
    view.setFrameSize({1024, 768});
    // The scales are 1024 / 1280 = 0.8 and 768 / 720 = 1.067. Fill takes the larger, 1365 wide and
    // centred at -171. Letterbox takes the smaller, 576 high with bars of 96. The fixed policies
    // fill the window and change the visible size instead, to 1024 / 1.067 = 960 or 768 / 0.8 =
    // 960.
    for (const auto& [policy, visible, viewport] : {std::tuple{Stretch, Size{1280, 720}, Rect{0, 0, 1024, 768}},
                                                    {Fill, {1280, 720}, {-171, 0, 1365, 768}},
                                                    {Letterbox, {1280, 720}, {0, 96, 1024, 576}},
                                                    {FixedHeight, {960, 720}, {0, 0, 1024, 768}},
                                                    {FixedWidth, {1280, 960}, {0, 0, 1024, 768}}}) {
        view.setDesignResolution({1280, 720}, policy);
        EXPECT_EQ(view.visibleSize(), visible);
        EXPECT_EQ(view.viewport(), viewport);
    }
    view.setSurfaceSize({2000, 768}); // resizing letterboxes
    // The view of 1024 is centred in 2000 and begins at 488, so x = 1000 is (1000 - 488) / 0.8 =
    // 640. The window counts y from the top, which is 960 in the design.
    EXPECT_EQ(view.toDesign({1000, 0}), (Vec2{640, 960}));
}

} // namespace
} // namespace engine
