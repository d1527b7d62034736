/*
 * Plays at random to find states that scripted runs miss. Each round surveys the front root for
 * widgets to tap, rolls for one kind of input, sends it through the Session and then checks the
 * save. The dice are seeded from the session's options and each draw has a fixed place in the
 * order, so a run can be repeated; an added or moved draw changes all that follow.
 */
#include "playtest/Monkey.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "ui/BaseLayer.h"

#include <random>

namespace playtest {

using namespace engine;

namespace {

// The developer keys are left out, as they are for a player.
constexpr std::array kKeys{Key::Left, Key::Right, Key::Right,  Key::A,      Key::S,      Key::S,     Key::S,
                           Key::D,    Key::W,     Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};

void survey(Node& node, std::vector<Widget*>& targets, std::set<std::string>& scenes) {
    auto* widget = dynamic_cast<Widget*>(&node);
    // Cuts off the whole subtree, since nothing below a hidden node or a disabled widget should be
    // tapped.
    if (!node.isVisible() || (widget && !widget->isEnabled()))
        return;
    if (widget && widget->isTouchable())
        targets.push_back(widget);
    if (const auto* screen = dynamic_cast<BaseLayer*>(&node))
        scenes.insert(screen->getSceneName());
    for (const Ref<Node>& child : node.children())
        survey(*child, targets, scenes);
}

bool isAskingToQuit(const Session& session) {
    // Without such a node find() gives null, and the cast passes the null on.
    const auto* message = dynamic_cast<Label*>(session.find("msgText"));
    return message && message->text() == tr("key_notice_quit");
}

void checkSave() {
    for (const SaveKey key : {SaveKey::Gold, SaveKey::Gem, SaveKey::SkillPoints})
        if (save().getInt(key) < 0)
            throw Failure(std::string(infoOf(key).name) + " is negative");
    const size_t owned = save().getIntVec(SaveKey::EquipmentIds).size();
    const std::set<int> worn = save().getIntSet(SaveKey::EquippedItems);
    // Worn items are indices into the owned ones. A set drops duplicates, so an item worn twice,
    // as in 2, 2, shows as 1 against 2. The set is sorted, so its last index is the largest: with
    // 3 owned it may be 2 at most.
    if (owned != save().getIntVec(SaveKey::EquipmentLevels).size() ||
        worn.size() != save().getIntVec(SaveKey::EquippedItems).size() ||
        (!worn.empty() && static_cast<size_t>(*worn.rbegin()) >= owned))
        throw Failure("the equipment lists are out of step");
}

} // namespace

std::set<std::string> runMonkey(Session& session, int count) {
    std::mt19937 dice(session.options.seed); // not the game's, whose draws it must not disturb
    const auto below = [&](size_t limit) { return dice() % limit; };
    const auto anywhere = [&] {
        // Braces evaluate from left to right, so x is drawn before y.
        return Vec2{static_cast<float>(below(static_cast<size_t>(windowSize().width))),
                    static_cast<float>(below(static_cast<size_t>(windowSize().height)))};
    };
    std::set<std::string> scenes;
    for (int i = 0; i < count; ++i) {
        // Collected anew each round, as the last input may have destroyed the widgets found
        // before.
        std::vector<Widget*> targets;
        survey(*session.roots().at(0), targets, scenes);
        // In a battle most taps would only open the pause screen, and no battle would ever end.
        const bool isFighting = session.topScene() == "Game" && below(40) != 0;
        // In a battle the roll is 70 to 98, which leaves only keys and waiting. About one round in
        // 40 rolls freely even there.
        const size_t roll = isFighting ? 70 + below(29) : below(100);
        // The question whether to quit is answered with Back at once, whatever the roll. Otherwise
        // Back has 4 chances in 100.
        if (isAskingToQuit(session) || roll < 4) {
            session.press(Key::Back);
        } else if (roll < 55 && !targets.empty()) {
            // Has 51 chances in 100; with no targets, these rolls fall through to a tap anywhere.
            session.tap(*targets[below(targets.size())]);
        } else if (roll < 63) {
            session.tapAt(anywhere());
        } else if (roll < 70) {
            const Vec2 from = anywhere();
            session.drag(from, anywhere());
        } else if (roll < 90) {
            const Key key = kKeys[below(kKeys.size())];
            // Presses or releases at random, so keys can stay held over many rounds.
            runtime().input().key(key, below(2) == 0);
            session.step();
        } else if (roll < 99) {
            session.step(static_cast<int>(below(45)));
        } else {
            session.visitBackground();
        }
        checkSave();
    }
    // Keys may still be down from the last rounds.
    runtime().input().releaseAll();
    return scenes;
}

} // namespace playtest
