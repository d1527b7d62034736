/*
 * Plays touches into a scene of widgets and compares the log they leave. Buttons add their mark
 * when clicked and lists add a bracket when scrolling begins or ends, so each expected string is a
 * timeline in which order, absence and repetition all count. Positions are in scene coordinates
 * with y upwards, and most buttons are 100 square to keep the sums easy.
 */
#include "engine/EngineFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Row.h"

namespace engine {
namespace {

using enum TouchPhase;

class Widgets : public EngineFixture {
protected:
    // Anchored at its bottom left, so a default button at the origin covers 0 to 100 both ways.
    Ref<Button> button(const std::string& mark, Size size = {100, 100}) {
        Ref<Button> made = make<Button>();
        made->setAnchor(anchor::kBottomLeft);
        made->setSize(size);
        made->onClick(note(mark));
        return made;
    }

    // The view is 300 long and an entry 100, so five entries leave 200 to scroll and three leave
    // nothing.
    ListView* list(ListView::Axis axis, int entries) {
        auto* made = show<ListView>({}, axis, Size{300, 300});
        for (int i = 0; i < entries; ++i)
            made->addEntry(button(std::to_string(i)));
        made->onScroll(
            [this](ListView::ScrollEvent event) { log += event == ListView::ScrollEvent::Began ? "(" : ")"; });
        return made;
    }

    // Moves in ten equal steps, then runs 240 frames so that any bounce or snap has settled before
    // the test looks.
    void drag(Vec2 from, Vec2 to) {
        touch(Began, from);
        for (int i = 1; i <= 10; ++i)
            touch(Moved, from + (to - from) * (static_cast<float>(i) / 10));
        touch(Ended, to);
        frames(240);
    }
};

TEST_F(Widgets, APressEndsInAClickOnlyInsideAndWhileRunning) {
    Button* pressed = runtime().scene()->add(button("!"));
    // The phase's value picks the letter: b for began, m for moved, e for ended and c for
    // cancelled.
    pressed->onTouch([&](Widget&, const Touch& event) { log += "bmec"[static_cast<int>(event.phase)]; });
    tap({50, 50});
    touch(Began, {50, 50});
    touch(Moved, {250, 50});
    touch(Ended, {250, 50});
    touch(Began, {50, 50});
    // Leaving the scene cancels the press, and coming back does not revive it: the release that
    // follows logs nothing.
    pressed->exit();
    pressed->enter();
    touch(Ended, {50, 50});
    touch(Began, {50, 50});
    runtime().input().releaseAll();
    frames(1);
    EXPECT_EQ(log, "be!"
                   "bmc"
                   "bc"
                   "bc");
}

TEST_F(Widgets, TheFrontmostShownAndEnabledWidgetTakesTheTouch) {
    runtime().scene()->add(button("b"));
    Button* front = runtime().scene()->add(button("f"));
    front->add(button("c", {20, 20}));
    // Order -1 puts z behind its parent, so the tap at 50, 50 goes to f. The larger image added
    // last takes no touch at all.
    front->add(button("z"), -1);
    front->add(make<Image>())->setSize({400, 400});
    tap({10, 10});
    tap({50, 50});
    // Disabling or hiding f also takes its child c out of play, so both later taps at 10, 10 reach
    // b.
    front->setEnabled(false);
    tap({10, 10});
    front->setEnabled(true);
    front->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(log, "cfbb");
}

TEST_F(Widgets, FingersAreTrackedApart) {
    runtime().scene()->add(button("l"));
    runtime().scene()->add(button("r"))->setX(200);
    touch(Began, {50, 50}, 1);
    touch(Began, {250, 50}, 2);
    touch(Ended, {250, 50}, 2);
    touch(Ended, {50, 50}, 1);
    EXPECT_EQ(log, "rl");
}

TEST_F(Widgets, ACloneKeepsListenersAndWidgetChildren) {
    const Ref<Button> original = button("!");
    original->setTitle("Go");
    original->add(make<Image>())->setName("icon");
    // A plain node is not a widget, so the copy ends up with the icon as its only child.
    original->add(make<Node>());
    const Button* copy = runtime().scene()->add(cloneOf(*original));
    tap({50, 50});
    EXPECT_EQ(log, "!");
    EXPECT_EQ(copy->title(), "Go");
    ASSERT_EQ(copy->children().size(), 1u);
    EXPECT_EQ(copy->children()[0]->name(), "icon");
}

TEST_F(Widgets, AListScrollsFromAButtonClipsTouchesAndBouncesBack) {
    ListView* rows = list(ListView::Axis::Vertical, 5);
    rows->setBounce(true);
    tap({50, -50}); // the fourth entry lies there, clipped
    // The press starts on entry 2 but turns into a scroll, so no click is logged. The pull of 270
    // exceeds the range of 200, and the list springs back to 200, which brings entry 4 under the
    // next tap.
    drag({50, 20}, {50, 290});
    EXPECT_EQ(rows->scrollOffset(), 200);
    tap({50, 50});
    runtime().input().wheel({50, 50}, 1);
    frames(120);
    EXPECT_EQ(log, "()4()");
    EXPECT_LT(rows->scrollOffset(), 200);
}

TEST_F(Widgets, ASnappingListCentresEvenItsEndEntries) {
    ListView* cards = list(ListView::Axis::Horizontal, 3);
    cards->setSnapping(true);
    // Logs the first pair of brackets although nothing has to move; the drag adds the second.
    cards->scrollToEntry(1); // it is in the middle already
    frames(2);
    drag({200, 150}, {20, 150});
    EXPECT_EQ(log, "()()");
    EXPECT_EQ(cards->middleEntry(), 2u);
    EXPECT_EQ(cards->entries()[2]->bounds().center(), (Vec2{150, 150}));
}

TEST_F(Widgets, ARowLaysCellsAlongItsTop) {
    const Ref<Row> row = make<Row>(Size{300, 130});
    row->add(button(""));
    // The first cell takes 0 to 100, so this one starts at x 100. Its top meets the row's at 130,
    // which puts its bottom at 130 - 30 = 100.
    EXPECT_EQ(row->add(button("", {40, 30}))->bounds(), (Rect{100, 100, 40, 30}));
}

} // namespace
} // namespace engine
