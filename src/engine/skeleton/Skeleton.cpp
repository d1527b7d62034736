/*
 * Runs an animated figure as a node: init loads the shared data, play and queue choose animations,
 * and update moves pose_.time and hands over from one animation to the next. pose_ holds plain
 * pointers into data_, so data_ must stay as it is while the pose is in use. init must succeed
 * before animations, skins or slots are asked for, since those calls read data_ unchecked.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

std::optional<Rect> Slot::box() const {
    const SkeletonData::Attachment* attachment = pose_->attachmentOf(index_);
    if (!attachment || !attachment->isBox)
        return std::nullopt;
    return pose_->boneToSkeleton(pose_->data->slots[index_].bone).apply(attachment->area);
}

Skeleton::Skeleton(std::string file, std::string atlas, float scale)
    : file_(std::move(file)), atlas_(std::move(atlas)), pose_{.scale = scale} {}

bool Skeleton::init() {
    data_ = SkeletonData::load(file_, atlas_);
    if (!data_)
        return false;
    // A skeleton of boxes alone keeps a null texture_, which makes draw return at once.
    if (!data_->page.empty())
        texture_ = textures::get(data_->page);
    pose_.data = data_.get();
    pose_.skin = &data_->skins.front();
    setUpdating(true);
    return true;
}

const SkeletonData::Animation* Skeleton::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(data_->animations, name, &SkeletonData::Animation::name);
    if (found != data_->animations.end())
        return &*found;
    noteMissing("animation", file_ + "/" + std::string(name));
    return nullptr;
}

bool Skeleton::hasAnimation(std::string_view animation) const {
    // Unlike findAnimation, this notes nothing when the name is absent, so callers can use it to
    // probe for optional animations.
    return std::ranges::count(data_->animations, animation, &SkeletonData::Animation::name) > 0;
}

bool Skeleton::play(std::string_view animation, bool loop, std::function<void()> onComplete) {
    const auto* found = findAnimation(animation);
    if (!found)
        return false;
    queued_.clear();
    start({found, loop, std::move(onComplete)});
    return true;
}

bool Skeleton::queue(std::string_view animation, bool loop, std::function<void()> onComplete) {
    // Once a one-shot has ended, update returns early and would never reach the queue, so the
    // animation starts now. isComplete_ begins as true, so this covers the very first animation
    // too.
    if (isComplete_ && queued_.empty())
        return play(animation, loop, std::move(onComplete));
    const auto* found = findAnimation(animation);
    if (found)
        queued_.push_back({found, loop, std::move(onComplete)});
    return found != nullptr;
}

void Skeleton::start(Playback playback) {
    current_ = std::move(playback);
    pose_.animation = current_.animation;
    pose_.time = 0;
    isComplete_ = false;
}

void Skeleton::update(float dt) {
    if (isComplete_)
        return;
    const float duration = current_.animation->duration;
    pose_.time += dt * speed_;
    if (pose_.time < duration)
        return;

    isComplete_ = !current_.isLoop;
    // A loop keeps its overshoot: with duration 2, time 2.1 goes on at 0.1. A zero duration must
    // not reach fmod, which would give NaN. However many cycles one dt spans, completion is
    // reported once.
    pose_.time = current_.isLoop && duration > 0 ? std::fmod(pose_.time, duration) : duration;
    // A copy, since the callback may start another animation and so replace itself.
    const auto onComplete = current_.onComplete;
    // The next animation starts before the callback runs, so a play call in the callback replaces
    // it and has the last word. A queued animation also ends a loop, at the close of its current
    // cycle.
    if (!queued_.empty()) {
        start(std::move(queued_.front()));
        queued_.erase(queued_.begin());
    }
    if (onComplete)
        onComplete();
}

const std::string& Skeleton::animation() const {
    static const std::string none;
    return current_.animation ? current_.animation->name : none;
}

bool Skeleton::setSkin(std::string_view skin) {
    const auto found = std::ranges::find(data_->skins, skin, &SkeletonData::Skin::name);
    if (found == data_->skins.end()) {
        noteMissing("skin", file_ + "/" + std::string(skin));
        return false;
    }
    pose_.skin = &*found;
    return true;
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const auto found = std::ranges::find(data_->slots, name, &SkeletonData::SlotData::name);
    if (found == data_->slots.end())
        return nullptr;
    const auto index = static_cast<int>(found - data_->slots.begin());
    // A later call gets the same Slot back. Map entries do not move when others are added, so
    // pointers handed out earlier stay valid.
    return &slots_.try_emplace(index, pose_, index).first->second;
}

} // namespace engine
