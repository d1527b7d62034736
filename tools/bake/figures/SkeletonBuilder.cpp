/*
 * Writes a figure as a skeleton: first the bones and slots of the rest pose, then the boxes, then
 * the animations with their shadow, hits and effect sprites. Animations are sampled by
 * Performance, and the samples are collected in curves that go to the file together. Wherever a
 * drawing is shown, attach() puts its picture into the atlas and ties it to the slot, and its
 * record of used drawings lets build() refuse a figure with leftover ones.
 */
#include "bake/figures/SkeletonBuilder.h"

#include "bake/core/BakeError.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {

namespace {

using Depth = SkeletonFile::Depth;

constexpr float kUsualDensity = 1.6f; // sharp at 1920 x 1080 with a little to spare for turned parts
constexpr float kShadowDrawingWidth = 100;
constexpr float kShadowHalvingHeight = 300;

} // namespace

SkeletonBuilder::SkeletonBuilder(const Figure& figure, Atlas& atlas)
    : figure_(figure), atlas_(atlas), scale_(figure.settings.number("scale", 1)), body_(figure.findPart("body")) {}

std::string SkeletonBuilder::build() {
    addRig();
    addBoxSlots();
    for (const auto& [name, motion] : figure_.animations)
        addAnimation(name, motion);
    // Drawings are marked as used only by attach(), so this check has to wait until the animations
    // are in.
    for (const std::string& name : figure_.drawings.namesOf(figure_.name))
        if (!usedDrawings_.contains(name))
            throw BakeError(figure_.file, "no part, pose or effect shows the drawing \"" + name + "\"");
    return file_.text();
}

void SkeletonBuilder::addRig() {
    const Placement rest = place(figure_, Pose(figure_.parts.size()));
    file_.addBone(kFigureBone, "", {.scale = {scale_, scale_}});
    // Bones go in lineage order, so that a parent exists before its children. The slots further
    // down follow the order in which the figure lists its parts, with a trail just before its own
    // part.
    for (const int i : figure_.lineage) {
        const Part& part = figure_.parts[i];
        file_.addBone(part.name, part.parent < 0 ? kFigureBone : figure_.parts[part.parent].name, rest[i]);
    }
    if (figure_.settings.number("shadow", 0) > 0) {
        file_.addBone("ground-shadow", kFigureBone);
        file_.addSlot("ground-shadow", "ground-shadow", Depth::Behind, false);
        attach("ground-shadow", "shadow", "");
    }
    for (size_t i = 0; i < figure_.parts.size(); ++i) {
        const Part& part = figure_.parts[i];
        const Drawings::Drawing* drawing = figure_.drawings.find(part.draw);
        if (part.edge)
            file_.addSlot(part.name + "-trail", kFigureBone, Depth::Figure, figure_.drawings.find("trail")->isAdditive);
        file_.addSlot(part.name, part.name, Depth::Figure, drawing && drawing->isAdditive, part.draw, rest[i].alpha);
        attach(part.name, part.draw, part.color, part.shade);
    }
}

Rect SkeletonBuilder::attach(const std::string& slot, const std::string& drawing, const std::string& color,
                             float shade) {
    // Animations ask for the same pair in frame after frame, so a repeat only returns the
    // remembered area. Colour and shade therefore count at the first call alone.
    const auto [entry, isNew] = attached_.try_emplace({slot, drawing});
    if (!isNew || drawing.empty())
        return entry->second;
    usedDrawings_.insert(drawing);
    // A figure at scale 0.5 with the usual density and a sharpness of 1 gets 1.6 * 0.5 = 0.8.
    const float density =
        figure_.settings.number("density", kUsualDensity) * scale_ * figure_.drawings.find(drawing)->sharpness;
    std::string firstRegion;
    for (size_t skin = 0; skin < figure_.skins.size(); ++skin) {
        try {
            const Atlas::Region& region = atlas_.add(figure_.markup(drawing, skin, color), density, drawing,
                                                     figure_.drawings.find(drawing)->crop);
            if (skin == 0) {
                entry->second = region.area;
                firstRegion = region.name;
                file_.addRegion("default", slot, drawing, region.name, shade);
            }
            file_.addSkin(figure_.skins[skin].name);
            // The first skin's picture stands under "default". Another skin needs an entry of its
            // own only where its picture became a different region.
            if (region.name != firstRegion)
                file_.addRegion(figure_.skins[skin].name, slot, drawing, region.name, shade);
        } catch (const BakeError&) {
            // Caught first so that it passes unchanged. Other errors get the drawing's file and
            // the figure's name added below.
            throw;
        } catch (const std::runtime_error& error) {
            throw BakeError(figure_.drawings.fileOf(drawing),
                            fmt::format("\"{}\", as {} uses it: {}", drawing, figure_.name, error.what()));
        }
    }
    return entry->second;
}

void SkeletonBuilder::addAnimation(const std::string& name, const Motion& motion) {
    const Performance performance(figure_, motion);
    const Frames frames = performance.frames();
    AnimationCurves curves;
    for (const auto& [time, placement] : frames)
        for (size_t i = 0; i < placement.size(); ++i) {
            const Part& part = figure_.parts[i];
            curves.addBone(part.name, time, placement[i]);
            curves.addSlot(part.name, time, placement[i].draw, placement[i].draw.empty() ? 1 : placement[i].alpha);
            attach(part.name, placement[i].draw, part.color, part.shade);
        }
    addShadow(frames, curves);
    addBodyBox(frames, curves);
    // Hits sample the performance again through at(), so the lag of swinging parts, which only
    // frames() adds, is not in their areas.
    addHits(motion, performance, curves);
    for (const FxSprite& sprite : expandEffects(figure_, motion))
        addSprite(sprite, motion, curves);
    file_.addAnimation(name, motion, motion.floor ? std::optional(*motion.floor * scale_) : std::nullopt, curves);
}

// The shadow stays on the ground under the body, and shrinks as the body rises.
void SkeletonBuilder::addShadow(const Frames& frames, AnimationCurves& curves) const {
    const float width = figure_.settings.number("shadow", 0);
    if (width <= 0)
        return;
    for (const auto& [time, placement] : frames) {
        const Transform& body = placement[body_].toFigure;
        // A body 300 above its rest height halves the shadow: a width of 120 gives 1.2 * 0.5 = 0.6
        // across. The square root below makes it shrink less in height, to about 0.77. Sinking
        // below the rest height does not enlarge it.
        const float nearness = 1 / (1 + std::max(0.0f, body.ty - figure_.parts[body_].at.y) / kShadowHalvingHeight);
        const float size = width / kShadowDrawingWidth * nearness;
        curves.addBone("ground-shadow", time, {.position = {body.tx, 0}, .scale = {size, std::sqrt(size)}});
        curves.addSlot("ground-shadow", time, "shadow", placement[body_].alpha * nearness);
    }
}

void SkeletonBuilder::addSprite(const FxSprite& sprite, const Motion& motion, AnimationCurves& curves) {
    const std::string name = fmt::format("fx{}", ++spriteCount_);
    file_.addBone(name, figure_.parts[sprite.on].name);
    file_.addSlot(name, name, sprite.isBehind ? Depth::Behind : Depth::InFront,
                  figure_.drawings.find(sprite.draw)->isAdditive);

    // In a loop, what outlasts the animation carries on at its start. Otherwise it fades so as not to be cut off.
    const std::vector<float> keyTimes = sprite.track.keyTimes();
    const float first = keyTimes.front();
    float delay = sprite.delay, last = keyTimes.back();
    if (motion.isLoop) {
        // Wraps the start into the loop. With the length capped at one round on the next line, the
        // sprite cannot overlap itself.
        delay = std::fmod(delay + first, motion.length) - first;
        last = std::min(last, first + motion.length);
    }
    // In a 1 s loop, a sprite of 0.5 s that starts at 0.8 is laid down twice: shifted by -0.2 its
    // last 0.3 s fill 0 to 0.3, and shifted by 0.8 its first 0.2 s run from 0.8 to the end. The
    // earlier stretch goes first, so the keys are added in order of time.
    for (const float shift : {delay - motion.length, delay}) {
        const float from = std::max(first + shift, 0.0f), to = std::min(last + shift, motion.length);
        if (to <= from || (shift < delay && !motion.isLoop))
            continue;
        const bool isCutOff = !motion.isLoop && last + shift > motion.length + 0.001f;
        for (const float own : sampleTimes(from - shift, to - shift, keyTimes)) {
            const Placed placed = sprite.at(own);
            // Subtracting the shift and adding it again can round a time to just outside the
            // stretch.
            const float time = std::clamp(own + shift, from, to);
            // The fade takes the last 0.1 s, so 0.05 s before the end half the alpha is left.
            const float fade = isCutOff ? std::min(1.0f, (to - time) / 0.1f) : 1;
            curves.addBone(name, time, placed);
            curves.addSlot(name, time, placed.draw, placed.alpha * fade);
            attach(name, placed.draw, sprite.color);
        }
        // Takes the drawing away when the sprite ends before the animation does, or it would stay
        // in the slot.
        if (to < motion.length)
            curves.addSlot(name, to, "", sprite.at(to - shift).alpha);
    }
}

} // namespace bake
