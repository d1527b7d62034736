/*
 * Walks through the tutorial in many windows and languages and measures, at each prompt, whether
 * the note, the arrow and the skip button keep clear of one another and of the screen beneath.
 * Scripts bring the game to a prompt; then the screen's texts and controls are gathered as boxes,
 * the arrow's whole path is turned into one slanted box, and these are tested for overlap.
 * Measuring steps the session by about a second, so the game moves on meanwhile.
 */
#include "engine/text/Typesetter.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/support/GameTest.h"
#include "playtest/Script.h"
#include "ui/TutorialManager.h"

#include <cmath>
#include <numbers>

namespace {

using namespace engine;

// A rectangle turned about its middle, for the arrow, whose upright bounds would claim a lot of empty corner.
struct Turned {
    Vec2 center, along; // `along` is a unit vector
    float halfLength = 0, halfWidth = 0;

    // An upright box is the case of `along` pointing right, so one overlap test serves both kinds.
    static Turned of(const Rect& box) { return {box.center(), {1, 0}, box.width / 2, box.height / 2}; }

    std::array<Vec2, 4> corners() const {
        const Vec2 across{-along.y, along.x}, u = along * halfLength, v = across * halfWidth;
        return {center + u + v, center + u - v, center - u - v, center - u + v};
    }
};

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Two convex boxes are apart when some side of either has them on opposite sides of it.
bool overlap(const Turned& a, const Turned& b) {
    const auto apart = [](const Turned& s, const Turned& t, Vec2 axis) {
        const auto extent = [&](const Turned& r) {
            float low = INFINITY, high = -INFINITY;
            for (const Vec2 corner : r.corners())
                low = std::min(low, dot(corner, axis)), high = std::max(high, dot(corner, axis));
            return std::pair{low, high};
        };
        const auto [sLow, sHigh] = extent(s);
        const auto [tLow, tHigh] = extent(t);
        // Strict, so boxes that just touch count as overlapping.
        return sHigh < tLow || tHigh < sLow;
    };
    // The sides of a rectangle have two directions, so four axes cover both boxes; one that
    // separates them is enough.
    for (const Vec2 axis : {a.along, Vec2{-a.along.y, a.along.x}, b.along, Vec2{-b.along.y, b.along.x}})
        if (apart(a, b, axis))
            return false;
    return true;
}

bool overlap(const Turned& a, const Rect& b) {
    // A box without area covers nothing, even where its point lies inside the other.
    return b.width > 0 && b.height > 0 && overlap(a, Turned::of(b));
}

bool overlap(const Rect& a, const Rect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.intersects(b);
}

// What is painted of a text, not the area it may fill.
Rect inkOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label)
        return node.worldBounds();
    const typesetter::Setting setting = typesetter::measure(label->text(), label->style());
    // A text wider than its label is drawn smaller: one that measures 400 in a label 200 wide has
    // a factor of 0.5. The 1 keeps an empty text from dividing by zero.
    const float shrink = label->size().width / std::max(1.0f, setting.size.width);
    // The setting measures down from the top and the node up from the bottom: with a height of 40,
    // ink from 6 to 30 starts at 40 - 30 = 10.
    const Rect ink{setting.ink.x * shrink, (setting.size.height - setting.ink.top()) * shrink,
                   setting.ink.width * shrink, setting.ink.height * shrink};
    return node.toWorld().apply(ink);
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node))
        return label->text();
    return "";
}

bool isControl(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    // A Button counts in any case, another widget only if it takes touches and has a listener to
    // act on them.
    return dynamic_cast<const Button*>(&node) || (widget && widget->isTouchable() && widget->clickListener());
}

struct Thing {
    std::string what;
    Rect box;
};

constexpr float kMargin = 8;

Rect grown(const Rect& box, float margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

bool isAlike(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
}

bool contains(const Rect& outer, const Rect& inner) {
    // Two opposite corners are enough, since both boxes are upright.
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
}

std::string whereIs(const Node& node) {
    const Vec2 middle = node.worldBounds().center();
    return std::to_string(std::lround(middle.x)) + "," + std::to_string(std::lround(middle.y));
}

// What the screen under the prompt shows in the window: its texts and its controls.
void collect(const Node& node, const Rect& window, std::vector<Thing>& texts, std::vector<Thing>& controls) {
    // A hidden node takes its children with it.
    if (!node.isVisible())
        return;
    // No opacity rules out a node's own text, but not its control or its children.
    const bool isSeen = node.opacity() > 0;
    if (const std::string text = textOf(node); isSeen && !text.empty() && overlap(inkOf(node), window))
        texts.push_back({"\"" + text + "\"", inkOf(node)});
    if (isControl(node) && overlap(node.worldBounds(), window))
        controls.push_back(
            {"the control " + (node.name().empty() ? "at " + whereIs(node) : node.name()), node.worldBounds()});
    for (const Ref<Node>& child : node.children())
        collect(*child, window, texts, controls);
}

struct Window {
    Size size;
    std::string locale;
};

class Tour : public GameTest, public testing::WithParamInterface<Window> {
protected:
    // The parameter is already set when the fixture is constructed, so the session can start in
    // its window and language.
    Tour() : GameTest({.size = GetParam().size, .locale = GetParam().locale}) {}

    // The note, the arrow and the skip button each keep to ground of their own, and the arrow points at the button.
    void expectClearPrompt() {
        const auto* prompt = tutorial().overlay.get();
        ASSERT_TRUE(prompt) << "no prompt on " << session.topScene();
        const int step = tutorial().currentStep;
        SCOPED_TRACE("step " + std::to_string(step) + " on " + session.topScene());
        const Node* copy = prompt->child("button");
        const Node* skip = prompt->child("skip");
        const Label* note = nullptr;
        const Image* arrow = nullptr;
        for (const Ref<Node>& child : prompt->children()) {
            // Keeps the first of each kind, in child order.
            note = note ? note : dynamic_cast<const Label*>(child.get());
            arrow = arrow ? arrow : dynamic_cast<const Image*>(child.get());
        }
        ASSERT_TRUE(copy && skip && note && arrow);

        const Rect window = Rect::of(windowSize()), button = copy->worldBounds();
        std::vector<Thing> texts, controls;
        collect(*layers().getTopLayer(), window, texts, controls);
        // The button under its copy, and what that holds, are hidden.
        std::erase_if(controls, [&](const Thing& thing) { return isAlike(thing.box.center(), button.center()); });
        std::erase_if(texts, [&](const Thing& thing) { return contains(button, thing.box); });

        // The arrow bobs to and fro along where it points: a second shows all the ground it covers.
        const float turn = -arrow->rotation() * std::numbers::pi_v<float> / 180;
        const Vec2 along{std::cos(turn), std::sin(turn)};
        float nearest = INFINITY, farthest = -INFINITY;
        // Only the place along the arrow's direction matters, so each frame's position is reduced
        // to one number.
        for (int frame = 0; frame <= 60; ++frame, session.step()) {
            nearest = std::min(nearest, dot(arrow->position(), along));
            farthest = std::max(farthest, dot(arrow->position(), along));
        }
        // Moves the present position along the line to the middle of the path: with a path from
        // 100 to 120 and the arrow now at 104, by 6.
        const Vec2 middle = arrow->position() + along * ((nearest + farthest) / 2 - dot(arrow->position(), along));
        // Half of the arrow's length plus its travel: 80 long and bobbing by 20 gives 50.
        const Turned sweep{middle, along, (arrow->size().width * arrow->scaleX() + farthest - nearest) / 2,
                           arrow->size().height * arrow->scaleY() / 2};

        // A note that all but touches another text reads as one with it, and a control pressed against the skip
        // button looks like a part of it.
        const Rect ink = inkOf(*note), ground = grown(ink, kMargin), skipBox = grown(skip->worldBounds(), kMargin);
        // Half the mean of the sides, taken as the circle's radius and then boxed: 200 by 100
        // gives 75.
        const float holeRadius = (button.width + button.height) / 4;
        const Rect hole{button.center().x - holeRadius, button.center().y - holeRadius, 2 * holeRadius, 2 * holeRadius};
        EXPECT_TRUE(ink.x >= window.x && ink.right() <= window.right() && ink.y >= window.y &&
                    ink.top() <= window.top())
            << "the note leaves the window";
        for (const std::vector<Thing>* things : {&texts, &controls})
            for (const Thing& thing : *things) {
                EXPECT_FALSE(overlap(ground, thing.box)) << "the note lies on " << thing.what;
                EXPECT_FALSE(overlap(sweep, thing.box)) << "the arrow covers " << thing.what;
                EXPECT_FALSE(overlap(skipBox, thing.box)) << "the skip button covers " << thing.what;
            }
        EXPECT_FALSE(overlap(ink, hole)) << "the note lies in the light";
        EXPECT_FALSE(button.contains(sweep.center)) << "the arrow lies on the button";
        // Texts inside the button were dropped from the list above; the arrow must still not cover
        // them.
        for (const Ref<Node>& child : copy->children()) {
            const std::string text = textOf(*child);
            EXPECT_FALSE(child->isVisible() && !text.empty() && overlap(sweep, inkOf(*child)))
                << "the arrow covers the button's \"" << text << "\"";
        }
        EXPECT_FALSE(overlap(sweep, ink)) << "the arrow covers the note";
        EXPECT_FALSE(overlap(sweep, skipBox)) << "the arrow covers the skip button";
        EXPECT_FALSE(overlap(ink, skipBox)) << "the note lies on the skip button";

        // Followed on, the arrow's line meets the button before any other control.
        const Turned line{sweep.center + along * (sweep.halfLength + 400), along, 400, 1};
        EXPECT_TRUE(overlap(line, button)) << "the arrow points past the button";
        for (const Thing& thing : controls) {
            // Distances are taken between middles along the arrow's direction, so a control that
            // the line crosses beyond the button is no failure.
            const Vec2 to = thing.box.center() - sweep.center, toButton = button.center() - sweep.center;
            EXPECT_FALSE(overlap(line, thing.box) && dot(to, along) < dot(toButton, along))
                << "the arrow points at " << thing.what << " first";
        }
    }

    // An ASSERT returns only from this function, which is why the test wraps each call in
    // ASSERT_NO_FATAL_FAILURE.
    void play(const std::string& script) { ASSERT_NO_THROW(playtest::play(session, script)) << script; }
};

TEST_P(Tour, EveryPromptKeepsClearOfWhatItShows) {
    launch();
    ASSERT_NO_FATAL_FAILURE(play("setting tutorial_step 0\ntap start\nuntil Common\nwait 0.5"));
    expectClearPrompt();
    // Tapping the prompt's copy of the button is what leads on to the next prompt, through the hub
    // and the stage choice to the power-ups.
    for (const char* next : {"tap button\nwait 0.5", "tap button\nwait 0.5", "tap button\nwait 0.5",
                             "tap button\nuntil SelectStage\nwait 0.5", "tap button\nuntil PowerUp\nwait 0.5"}) {
        ASSERT_NO_FATAL_FAILURE(play(next));
        expectClearPrompt();
    }
    // Puts an item in the save during the battle, since the second half of the tutorial comes only
    // with something to wear, then leaves by way of the stage choice to the hub.
    ASSERT_NO_FATAL_FAILURE(
        play("tap button\nuntil Game\nset EquipmentIds [0]\nset EquipmentLevels [1]\nkey Escape\ntap mapButton\n"
             "until SelectStage\nkey Escape\nuntil Common\nwait 0.5"));
    // The empty script changes nothing: a prompt is already up on the hub.
    for (const char* next : {"", "tap button\nwait 0.5", "tap button\nuntil Equip\nwait 0.5"}) {
        ASSERT_NO_FATAL_FAILURE(play(next));
        expectClearPrompt();
    }
}

// Every language, whose notes run to other lengths, and the tallest and the widest shape the game fills.
INSTANTIATE_TEST_SUITE_P(Windows, Tour,
                         testing::Values(Window{{1280, 720}, "cn"}, Window{{1280, 720}, "de"},
                                         Window{{1280, 720}, "en"}, Window{{1280, 720}, "es"},
                                         Window{{1280, 720}, "fr"}, Window{{1280, 720}, "in"},
                                         Window{{1280, 720}, "it"}, Window{{1280, 720}, "jp"},
                                         Window{{1280, 720}, "ko"}, Window{{1280, 720}, "pt"},
                                         Window{{1280, 720}, "ru"}, Window{{1280, 720}, "th"},
                                         Window{{1280, 720}, "tw"}, Window{{1280, 720}, "vi"},
                                         Window{{1024, 768}, "de"}, Window{{1600, 720}, "ru"}),
                         [](const testing::TestParamInfo<Window>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are written as whole numbers, as in 1280x720cn.
                             return std::to_string(static_cast<int>(info.param.size.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.size.height)) + info.param.locale;
                         });

} // namespace
