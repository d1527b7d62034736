/*
 * Builds the scenery of a zone for the stage and difficulty that StageManager holds when it is
 * called. getBackground lays the picture layers side by side until they cover the world and gives
 * each a scroll ratio, with the weather at the depth of the front layer. getAnimObjectLayer makes
 * a second node for the decorations: particle emitters are placed at once, while skeletons are
 * spawned again and again by an action on that node. World width in both is the number of fight
 * points times kFightPointWidth.
 */
#include "battle/stages/Zone.h"

#include "battle/stages/StageManager.h"
#include "data/SkeletonManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Parallax.h"
#include "services/Utils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kLayerScale = 2;
constexpr float kLayerOverhang = 50; // scrolling layers start left of the world, so that a shake shows no gap
constexpr float kGroundBelowMiddle = 160;
constexpr float kWideWindowMiddle = 360;

// Picks one of three layer sets by stage index: 0 to 3 use set 0, 4 to 8 use set 1, and 9 uses set
// 2.
size_t layerSetOf(size_t stageIndex) {
    return stageIndex <= 3 ? 0 : stageIndex == 9 ? 2 : 1;
}

// Weather falls over the whole window; what rises starts at the bottom edge.
void addWeather(Parallax& background, const std::string& zoneName, int z) {
    const Ref<Particles> weather = make<Particles>("particles/particle-" + zoneName + ".plist");
    if (!weather)
        return;
    // An emission angle of zero or below is taken as falling weather. It spawns over the window's
    // area around its centre; with a positive angle the emitter sits at the middle of the bottom
    // edge and keeps its own spawn area.
    const bool fillsWindow = weather->emissionAngle() <= 0;
    if (fillsWindow)
        weather->setSpawnArea(windowSize());
    background.addLayer(weather, z, {}, {windowSize().width / 2, fillsWindow ? windowSize().height / 2 : 0});
}

// Gives the x at which this run of the layer ends.
float addRun(Node& holder, const Zone::Layer& layer, Color tint, float start, float worldWidth) {
    // A layer without pieces gives `start` back unchanged, which getBackground takes as the sign
    // to stop repeating.
    float end = start;
    for (const Zone::Piece& piece : layer) {
        Sprite* sprite = holder.add(make<Sprite>(sheetFrame(piece.frame)));
        sprite->setAnchor(anchor::kLeft);
        sprite->setX(static_cast<float>(piece.x));
        sprite->setColor(tint);
        // The maximum keeps a piece that is listed out of order from pulling the end back to the
        // left.
        end = std::max(end, start + sprite->x() + sprite->size().width * kLayerScale);
        if (end >= worldWidth)
            break;
    }
    return end;
}

// Both ends are inclusive, and an upper end of 0 means no limit: {4, 6} covers stage indices 4 to
// 6, {4, 0} covers 4 and later.
bool isUsedOnStage(const ValueDict& object, int stageIndex) {
    const Vec2 range = Utils::getPair(object, "fromStage");
    return stageIndex >= static_cast<int>(range.x) && (range.y == 0 || static_cast<int>(range.y) >= stageIndex);
}

// An emitter's position is given as in a 16:9 window. A taller one shows more above and below the scenery, which stays
// centred, so the emitter moves with it and keeps to its place in the picture.
void addEmitters(Parallax& container, const ValueDict& object, int fightPointCount) {
    required(object, "pos", kZonesFile);
    // In a window 720 high the shift is 0; in one 960 high it is 480 - 360 = 120.
    const Vec2 first = Utils::getPair(object, "pos") + Vec2{0, windowSize().height / 2 - kWideWindowMiddle};
    const float spacing = Utils::getFloat(object, "loopX"), ratio = Utils::getFloat(object, "parallaxRatio");
    // Repeats follow the layer to the end of the stage, wherever the first one stands.
    const float worldWidth = static_cast<float>(fightPointCount) * kFightPointWidth;
    // With a world 3000 wide, a first x of 200 and a spacing of 1000, 2.8 is rounded up to 3
    // emitters, at 200, 1200 and 2200. A spacing below 1 means a single emitter and also avoids a
    // division by zero. The maximum keeps one emitter even if it stands beyond the end of the
    // world.
    const int count = spacing >= 1 ? std::max(1, static_cast<int>(std::ceil((worldWidth - first.x) / spacing))) : 1;
    for (int i = 0; i < count; ++i) {
        Node* emitter = container.addLayer(make<Particles>(Utils::getString(object, "name") + ".plist"), 0,
                                           {ratio, ratio}, first + Vec2{static_cast<float>(i) * spacing, 0});
        if (emitter)
            emitter->setScale(Utils::getFloat(object, "scale"));
    }
}

// The ends of the range are cut to whole numbers before the draw, so the result is whole too.
float drawFromRange(const ValueDict& object, const char* key) {
    const Vec2 range = Utils::getPair(object, key);
    return static_cast<float>(random::between(static_cast<int>(range.x), static_cast<int>(range.y)));
}

// Runs once per spawn. It reads the fight area anew each time, so that decorations appear around
// the part of the stage where the player is by then.
void spawnAnimObject(Node& decoration, const ValueDict& object) {
    const float left = stages().fightAreaLeft, right = stages().fightAreaRight,
                scale = Utils::getFloat(object, "scale");
    const std::string animation = Utils::getString(object, "anim");
    Skeleton* skeleton = addEffect(decoration, Utils::getString(object, "name"));
    skeleton->setScale(scale);
    // An object that does not move is placed at the top edge of the window, plays its animation
    // once and is removed.
    if (!Utils::getBool(object, "isMove")) {
        skeleton->setPosition(
            {object.contains("xRange") ? left + drawFromRange(object, "xRange") : 0, windowSize().height});
        return playAndRemove(*skeleton, animation);
    }
    const bool goesRight = Utils::getInt(object, "direction") != 0;
    // A walker starts 100 outside the fight area. To the right it covers 2500 (from left - 100 to
    // left + 2400), to the left 1800 (from right + 100 to right - 1700).
    const float from = goesRight ? left - 100 : right + 100, to = goesRight ? left + 2400 : right - 1700;
    // Without a range the walker stands on the ground line: in a window 720 high that is 360 - 160
    // = 200.
    const float y =
        object.contains("yRange") ? drawFromRange(object, "yRange") : windowSize().height / 2 - kGroundBelowMiddle;
    // The lower limit of 1 keeps the division below from failing on a missing or zero speed. At
    // speed 100 the 2500 to the right take 25 seconds.
    const float speed = std::max(1.0f, Utils::getFloat(object, "speed"));
    skeleton->play(animation, true);
    // A negative x scale mirrors the skeleton for the way to the right.
    skeleton->setScaleX(goesRight ? -scale : scale);
    skeleton->setPosition({from, y});
    // The walk animation loops, so the removal has to come from the end of the move. Without it
    // walkers would pile up with each spawn.
    skeleton->run(act::sequence(act::moveTo(std::abs(from - to) / speed, {to, y}), act::removeSelf()));
}

} // namespace

Ref<Node> Zone::getBackground(int fightPointCount) const {
    // The leading :: is needed because Zone has a member named `stages` that hides the function.
    const StageManager& current = ::stages();
    sheets::load(name + ".plist");
    if (layerSetOf(current.stageIndex) >= layers.size())
        return nullptr;
    const LayerSet& set = layers[layerSetOf(current.stageIndex)];
    // A difficulty without a colour of its own is drawn untinted.
    const Color tint = current.diffIndex < colors.size() ? colors[current.diffIndex] : kWhite;
    const float worldWidth = static_cast<float>(fightPointCount) * kFightPointWidth;
    const int front = static_cast<int>(set.size()) - 1;

    Ref<Parallax> background = make<Parallax>();
    for (int i = 0; i <= front; ++i) {
        // The back layer gets ratio 0 and the front one 1, with even steps between: four layers
        // get 0, 1/3, 2/3 and 1. A lone layer gets 0, which also avoids dividing by zero.
        const float ratio = front > 0 ? static_cast<float>(i) / static_cast<float>(front) : 0;
        if (i == front)
            addWeather(*background, name, i);
        // The back layer is laid once from 0. The others start at -50 and repeat: with runs 1200
        // long and a world 3000 wide they start at -50, 1150 and 2350.
        for (float start = i == 0 ? 0 : -kLayerOverhang; start < worldWidth;) {
            Node* holder = background->addLayer(make<Node>(), i, {ratio, ratio}, {start, windowSize().height / 2});
            holder->setScale(kLayerScale);
            const float end = addRun(*holder, set[i], tint, start, worldWidth);
            // A run that does not advance would make this loop endless, so it ends the layer.
            if (i == 0 || end <= start)
                break;
            start = end;
        }
    }
    sheets::unload(name + ".plist");
    return background;
}

Ref<Node> Zone::getAnimObjectLayer(int fightPointCount) const {
    Ref<Node> decoration = make<Node>();
    Parallax* emitters = decoration->add(make<Parallax>());
    for (const ValueDict& object : animObjects) {
        // Name and scale are demanded before the stage is looked at, so an incomplete entry is
        // noticed on stages that do not use it as well.
        required(object, "name", kZonesFile);
        required(object, "scale", kZonesFile);
        if (!isUsedOnStage(object, static_cast<int>(::stages().stageIndex)))
            continue;
        if (Utils::getBool(object, "type")) {
            addEmitters(*emitters, object, fightPointCount);
            continue;
        }
        required(object, "anim", kZonesFile);
        // The action belongs to the decoration node, so it holds that node by plain pointer; a Ref
        // would make the node keep itself alive. The record is copied, so the action does not
        // depend on the zone's own list.
        const auto spawn = [layer = decoration.get(), object] { spawnAnimObject(*layer, object); };
        decoration->run(
            act::forever(act::sequence(act::delay(required(object, "delay", kZonesFile).toFloat()), act::call(spawn))));
    }
    return decoration;
}
