/*
 * Checks the layer stack and what fills it: where elements from a scene table land in a window of
 * another shape, which layer runs and hears input, when dialogs and loading screens call back, and
 * whether a battle's assets are all there. The placement test builds a scene from a table of its
 * own without launching. The others launch the game and act on its layers.
 */
#include "data/SaveManager.h"
#include "engine/core/Diagnostics.h"
#include "game/support/GameTest.h"
#include "playtest/Script.h"
#include "ui/DialogLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/UIManager.h"

namespace {

using namespace engine;
using Screens = GameTest;

std::string element(int type, const std::string& name, const std::string& more) {
    return "<dict><key>type</key><integer>" + std::to_string(type) + "</integer><key>name</key><string>" + name +
           "</string><key>pos</key><string>100,50</string>" + more + "</dict>";
}

TEST_F(Screens, ElementsAdaptToATallerWindow) {
    const std::string inBox = "<key>parentName</key><string>box</string>";
    writePlist("configs/scenes.plist",
               "<array><dict><key>name</key><string>S</string><key>policy</key><integer>4</integer><key>elements</"
               "key><array>" +
                   element(1, "top", "<key>addPos</key><true/>") +
                   element(2, "middle", "<key>halfAddPos</key><true/>") + element(3, "bottom", "") +
                   element(1, "scaled", "<key>scalePos</key><true/><key>scaleSize</key><true/>") +
                   element(7, "unknown", "") + element(1, "first", inBox) + element(1, "second", inBox) +
                   "</array></dict></array>");
    // The 1280 wide design becomes 960 high in a 4:3 window, 240 more than 720. With pos 50 below
    // the top, an element stays at 720 - 50 = 670, moves up by the full 240 to 910 or by half of
    // it to 790, or scales to 670 * 960 / 720 = 893.33.
    runtime().view().setFrameSize({1024, 768});
    UIManager::getInstance()->load();
    const Ref<Node> root = make<Node>();
    UIManager::getInstance()->loadScene("S", root.get());
    for (const auto& [name, y] :
         {std::pair{"top", 910.0f}, {"middle", 790.0f}, {"bottom", 670.0f}, {"scaled", 893.33f}, {"second", 670.0f}})
        EXPECT_NEAR(root->find(name)->worldBounds().top(), y, 0.01) << name;
    EXPECT_FLOAT_EQ(root->find("scaled")->scaleY(), 4.0f / 3);
    EXPECT_EQ(root->find("unknown"), nullptr);
    // No element is called box: the name in parentName is enough to make it, and both children
    // share it.
    EXPECT_EQ(root->child("box")->children().size(), 2u);
}

TEST_F(Screens, OnlyTheTopOneRunsAndDialogsCloseBeforeTheyCallBack) {
    launch();
    const BaseLayer* start = layers().getTopLayer();
    std::string seen;
    DialogLayer::show(
        "first", [&] { seen += "yes on " + session.topScene(); }, [&] { seen += "no on " + session.topScene(); });
    const BaseLayer* first = layers().getTopLayer();
    DialogLayer::show("second");
    // Takes the place of the second dialog, so two are open, not three.
    layers().replaceLayer(DialogLayer::create("third"));
    EXPECT_FALSE(first->isRunning());
    session.tapAt({20, 20}); // would start the game
    session.press(Key::Back);
    EXPECT_TRUE(first->isRunning());
    EXPECT_FALSE(start->isRunning());
    session.press(Key::Back);
    // The top scene was already Start when the answer came, so the dialog had closed first.
    EXPECT_EQ(seen, "no on Start");
    EXPECT_TRUE(start->isRunning());
}

TEST_F(Screens, LoadingCallsBackOnceAndNotAfterItHasGone) {
    launch();
    int abandoned = 0, finished = 0;
    // Replaced after ever more frames, the last time with nothing left but the callback.
    for (int frames = 1; frames < 100; ++frames) {
        const Ref<LoadingLayer> loading = LoadingLayer::create(LoadingType::Game, [&] { ++abandoned; });
        layers().setLayer(loading);
        session.step(frames);
        // Loaded in full but not yet called back: the next setLayer takes it away at the last
        // moment.
        if (loading->progress == 1)
            break;
    }
    const Ref<LoadingLayer> last = LoadingLayer::create(LoadingType::Menu, [&] { ++finished; });
    layers().setLayer(last);
    session.wait(2);
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(last->progress, 1);
}

// Every hero with every zone's boss stage, which brings on most kinds: what a battle reads ahead must all be there.
TEST_F(Screens, LoadingABattleFindsEverythingItReadsAhead) {
    launch();
    // With an ally chosen, its assets are among those read ahead.
    save().setInt(SaveKey::SelectedAlly, 0);
    for (int hero = 0; hero < kPlayerTypeCount; ++hero) {
        save().setInt(SaveKey::SelectedCharacter, hero);
        for (int zone = 0; zone < 5; ++zone)
            playtest::play(session, "battle " + std::to_string(zone) + " 9 0");
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

} // namespace
