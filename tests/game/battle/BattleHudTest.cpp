#include "actors/player/PlayerStates.h"
#include "game/battle/BattleFixture.h"

#include <fmt/core.h>

#include <map>

using namespace engine;

namespace {

// What the player sees of each control: the faces, not the wider touch areas around them.
constexpr std::array kControls{"analog-track", "analog",   "skill-1",   "skill-2",    "skill-3",
                               "skill-4",      "special",  "attack",    "jump",       "dash",
                               "btn-pause",    "hp-frame", "levelText", "char-frame", "progress-frame"};

// A control may lie over a strip of the hero no deeper than this: the soles of his feet or the tip of his hair. His
// body is 54 to 77 points wide and 167 to 190 tall, so such a strip is at most a fifth of his width or a sixteenth of
// his height; and the faces are round, so where a box's corner reaches him the picture itself reaches him less.
constexpr float kSliver = 10;

struct Cover {
    Rect overlap;
    std::string where;

    float depth() const { return std::min(overlap.width, overlap.height); }
};

Rect overlapOf(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

class HeroInSight : public BattleFixture, public testing::WithParamInterface<Size> {
protected:
    HeroInSight() : BattleFixture({.size = GetParam()}) {}

    // Walks the whole fight area both ways, jumping and striking from the air on the way back; at both of its edges he
    // makes every move, charges and is knocked down. The view is clamped to the area, so he reaches every part of the
    // screen's width, and every fight point shows him the same way. He is seen as drawn, shaken by his own blows.
    void roam(const std::function<void(const std::string&)>& look) {
        const auto run = [&](const std::vector<Key>& keys, int frames, const std::string& what) {
            for (int frame = 0; frame < frames; ++frame) {
                if (frame % 12 == 0 && frame / 12 < std::ssize(keys))
                    session.press(keys[frame / 12]);
                session.step();
                look(what);
            }
        };
        const auto walk = [&](const char* way, bool jumps) {
            play(fmt::format("key {} down", way));
            for (int leap = 0; leap < 10; ++leap)
                run(jumps ? std::vector{Key::A, Key::S} : std::vector<Key>{}, 50, fmt::format("walking {}", way));
            play(fmt::format("key {} up", way));
        };
        const auto moveAt = [&](const std::string& edge) {
            for (const std::vector<Key>& keys : std::vector<std::vector<Key>>{{Key::A},
                                                                              {Key::A, Key::S},
                                                                              {Key::S, Key::S, Key::S},
                                                                              {Key::D},
                                                                              {Key::Digit1},
                                                                              {Key::Digit2},
                                                                              {Key::Digit3},
                                                                              {Key::Digit4},
                                                                              {Key::W}}) {
                ASSERT_TRUE(session.waitFor([] { return heroAnimation() == "idle"; }, 5));
                battle().find("meterPanel")->setVisible(false); // the special is ready
                run(keys, 150, "at the " + edge + " edge");
            }
            play("key S down");
            run({}, 150, "charging at the " + edge + " edge");
            play("key S up");
            run({}, 90, "charging at the " + edge + " edge");
            ASSERT_TRUE(session.waitFor([] { return heroAnimation() == "idle"; }, 5));
            hero().changeState<PlayerFall>();
            run({}, 150, "knocked down at the " + edge + " edge");
        };
        walk("Right", false);
        moveAt("right");
        walk("Left", true);
        moveAt("left");
    }
};

TEST_P(HeroInSight, NoControlCoversMoreThanASliverOfAnyHeroAnywhereHeGoes) {
    std::map<std::string, Cover> worst;
    for (int kind = 0; kind < kPlayerTypeCount; ++kind) {
        save().setInt(SaveKey::SelectedCharacter, save().currentCharacter = kind);
        save().setInt(SaveKey::PlayerLevel, 20); // every skill unlocked
        open({.fightPoints = {{Wave{}}}});
        std::vector<const Node*> controls;
        for (const char* name : kControls) {
            controls.push_back(battle().find(name));
            ASSERT_TRUE(controls.back() && controls.back()->isVisible()) << name;
        }
        roam([&](const std::string& what) {
            const Rect body = hero().parent()->toWorld().apply(hero().getBodyBox());
            for (const Node* control : controls) {
                const Rect overlap = overlapOf(control->worldBounds(), body);
                Cover& cover = worst[control->name()];
                if (overlap.width > 0 && overlap.height > 0 && std::min(overlap.width, overlap.height) > cover.depth())
                    cover = {overlap,
                             fmt::format("hero {} {} ({}, x {:.0f})", kind, what, heroAnimation(), hero().x())};
            }
        });
    }
    for (const auto& [name, cover] : worst) {
        EXPECT_LE(cover.depth(), kSliver)
            << name << " covers " << cover.overlap.width << " x " << cover.overlap.height << " of " << cover.where;
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, HeroInSight, testing::Values(Size{1280, 720}, Size{1280, 960}, Size{1600, 720}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
