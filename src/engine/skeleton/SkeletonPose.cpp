/*
 * Works out bones, colours and attachments for one moment, afresh on each call. Each value comes
 * from the animation's curve if that bone or slot has curves, and from the set-up values
 * otherwise. Attachments are then looked up in the current skin, with the default skin as the
 * fallback.
 */
#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace engine {

namespace {

using Data = SkeletonData;

float valueOf(const Data::Curves* curves, const Data::Values& setup, int which, float time) {
    return curves ? (*curves)[which].at(time, setup[which]) : setup[which];
}

// Gives null both without an animation and for an entry of -1, and valueOf takes null to mean the
// set-up value.
const Data::Curves* curvesOf(const Data::Animation* animation, std::vector<int> Data::Animation::*table, int index) {
    const int found = animation ? (animation->*table)[index] : -1;
    return found < 0 ? nullptr : &animation->curves[found];
}

} // namespace

float Curve::at(float time, float setup) const {
    // Finds the first key strictly after time, so of several keys at one time the last wins, and
    // the division below never meets two equal times. Linear keys of 10 at time 0 and 20 at time 2
    // give 15 at time 1.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return setup;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

Transform SkeletonPose::boneToParent(int bone) const {
    const Data::Curves* curves = curvesOf(animation, &Data::Animation::curvesOfBone, bone);
    const auto value = [&](int which) { return valueOf(curves, data->bones[bone].setup, which, time); };
    const float angle = radians(value(Data::Rotation));
    const float cos = angle == 0 ? 1 : std::cos(angle), sin = angle == 0 ? 0 : std::sin(angle);
    const float scaleX = value(Data::ScaleX), scaleY = value(Data::ScaleY);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, value(Data::X), value(Data::Y)};
}

Transform SkeletonPose::boneToSkeleton(int bone) const {
    Transform result;
    // Climbs to the root with each parent multiplied on the left, so that it acts after its child.
    // The pose's scale comes last.
    for (; bone >= 0; bone = data->bones[bone].parent)
        result = boneToParent(bone) * result;
    return Transform{.a = scale, .d = scale} * result;
}

Color SkeletonPose::slotColor(int slot) const {
    const Data::Curves* curves = curvesOf(animation, &Data::Animation::curvesOfSlot, slot);
    const auto channel = [&](int which) {
        // Converting a float outside the range of uint8_t is undefined, so the clamp must come
        // first. The cast drops the fraction: 0.5 becomes 127.
        return static_cast<uint8_t>(std::clamp(valueOf(curves, data->slots[slot].setup, which, time), 0.0f, 1.0f) *
                                    255);
    };
    return {channel(Data::Red), channel(Data::Green), channel(Data::Blue), channel(Data::Alpha)};
}

const Data::Attachment* SkeletonPose::attachmentOf(int slot) const {
    const Data::Curves* curves = curvesOf(animation, &Data::Animation::curvesOfSlot, slot);
    // The reader gives these keys Ease::Step, since a blend of two indices would name an unrelated
    // attachment.
    return attachment(static_cast<int>(valueOf(curves, data->slots[slot].setup, Data::Choice, time)));
}

const Data::Attachment* SkeletonPose::attachment(int choice) const {
    if (choice < 0)
        return nullptr;
    // The reader pads all skins to the same length, so one choice can index both this skin and the
    // default.
    const auto& own = skin->attachments[choice];
    const auto& found = own ? own : data->skins.front().attachments[choice];
    return found ? &*found : nullptr;
}

} // namespace engine
