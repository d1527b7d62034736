/*
 * Lays entries along one axis, shifted by offset_, and moves that offset by drag, fling, glide and
 * wheel. takesOver starts and follows a drag, release turns it into a fling or a snap, and update
 * advances the motion until settle ends it. Flings and wheel steps end through glideTo, whose
 * target is clamped, so the list comes to rest within its range. Whatever changes the offset or
 * the layout has to call placeEntries, as the entries hold real positions.
 */
#include "engine/widgets/ListView.h"

#include "engine/render/Canvas.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kDragThreshold = 12; // points a finger moves before a press becomes a scroll
constexpr float kOverscrollDrag = 0.4f;
constexpr float kFlingFriction = 3.5f; // these three are rates a second
constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kSlowestFling = 25;
constexpr float kSnapLookAhead = 0.1f; // seconds of a fling that count towards the entry to snap to
constexpr float kWheelStep = 110;
constexpr float kOverhang = 150; // how far an entry's pictures may reach beyond its bounds

} // namespace

ListView::ListView(Axis axis, Size size) : axis_(axis) {
    setAnchor(anchor::kBottomLeft);
    Widget::setSize(size);
    setTouchable(true);
    setUpdating(true);
}

void ListView::append(Ref<Widget> entry) {
    entries_.push_back(add(std::move(entry)));
    placeEntries();
}

void ListView::clearEntries() {
    // Taking the vector out first leaves entries_ empty while the widgets are removed. The motion
    // then stops without a Settled event.
    for (Widget* entry : std::exchange(entries_, {}))
        entry->removeFromParent();
    motion_ = Motion::Resting;
    placeEntries();
    setScrollOffset(0);
}

void ListView::setSpacing(float gap) {
    spacing_ = gap;
    placeEntries();
}

void ListView::setPadding(float beforeFirst, float afterLast) {
    paddingBefore_ = beforeFirst;
    paddingAfter_ = afterLast;
    placeEntries();
}

void ListView::setSnapping(bool snapping) {
    isSnapping_ = snapping;
}

// Moves each entry by the gap between its bounds and the wanted corner, so its anchor and scale
// don't matter. y grows upwards: in a vertical list 300 high at offset 50, a first entry 100 high
// without padding gets 300 - 0 + 50 - 100 = 250, leaving its top 50 above the list.
void ListView::placeEntries() {
    middles_.clear();
    float start = paddingBefore_;
    for (Widget* entry : entries_) {
        const Rect now = entry->bounds();
        const Vec2 corner = axis_ == Axis::Vertical ? Vec2{0, size().height - start + offset_ - now.height}
                                                    : Vec2{start - offset_, (size().height - now.height) / 2};
        entry->setPosition(entry->position() + corner - Vec2{now.x, now.y});
        middles_.push_back(start + lengthOf(now.size()) / 2);
        start += lengthOf(now.size()) + spacing_;
    }
    contentLength_ = start - spacing_ + paddingAfter_;
}

// An index past the end means the last entry, which clamped and the wheel rely on.
float ListView::offsetCentring(size_t index) const {
    return middles_.empty() ? 0 : middles_[std::min(index, middles_.size() - 1)] - lengthOf(size()) / 2;
}

// While snapping, the range runs from the first entry's middle to the last one's and may start
// below 0: without padding, a 120-long entry in a 700-long list centres at 60 - 350 = -290.
float ListView::clamped(float offset) const {
    if (isSnapping_)
        return std::clamp(offset, offsetCentring(0), offsetCentring(middles_.size()));
    return std::clamp(offset, 0.0f, std::max(0.0f, contentLength_ - lengthOf(size())));
}

// Gives 0 for an empty list, where min_element returns the end.
size_t ListView::entryNearest(float offset) const {
    const auto distance = [&](float middle) { return std::abs(middle - lengthOf(size()) / 2 - offset); };
    return std::ranges::min_element(middles_, {}, distance) - middles_.begin();
}

size_t ListView::middleEntry() const {
    return entryNearest(offset_);
}

void ListView::setScrollOffset(float offset) {
    offset_ = clamped(offset);
    placeEntries();
}

void ListView::scrollToEntry(size_t index) {
    glideTo(offsetCentring(index));
}

// Only leaving Resting reports Began, so a drag that turns into a fling and then a glide gives one
// Began and, from settle, one Settled.
void ListView::begin(Motion motion) {
    if (std::exchange(motion_, motion) == Motion::Resting && scrollListener_)
        scrollListener_(ScrollEvent::Began);
}

void ListView::glideTo(float offset) {
    target_ = clamped(offset);
    begin(Motion::Gliding);
}

void ListView::release() {
    if (isSnapping_)
        scrollToEntry(entryNearest(offset_ + velocity_ * kSnapLookAhead));
    else
        begin(Motion::Flung);
}

void ListView::settle() {
    setScrollOffset(target_);
    motion_ = Motion::Resting;
    if (scrollListener_)
        scrollListener_(ScrollEvent::Settled);
}

bool ListView::takesOver(const Touch& touch) {
    const Vec2 local = toWorld().inverted().apply(touch.position);
    const float along = axis_ == Axis::Vertical ? local.y : -local.x;
    if (touch.phase == TouchPhase::Began) {
        grip_ = along;
        // A finger put down stops a fling where it is; past an end, the glide goes back to the
        // limit.
        if (motion_ == Motion::Flung)
            glideTo(offset_);
        return false;
    }
    if (motion_ != Motion::Dragged) {
        if (touch.isOver() || std::abs(along - grip_) < kDragThreshold)
            return false;
        velocity_ = 0;
        lastOffset_ = offset_;
        begin(Motion::Dragged);
    }
    // The grip moves along with the finger. It was set at touch down, so the first step also makes
    // up the distance of the threshold.
    const float wanted = offset_ + along - std::exchange(grip_, along);
    const bool isBeyondEnd = wanted != clamped(wanted);
    offset_ = !isBeyondEnd ? wanted : isBouncing_ ? std::lerp(offset_, wanted, kOverscrollDrag) : clamped(wanted);
    placeEntries();
    if (touch.isOver())
        release();
    return true;
}

bool ListView::handleWheel(Vec2 /*world*/, float notchesUp) {
    // Counts from where a running glide will end, so quick notches add up.
    const float from = motion_ == Motion::Gliding ? target_ : offset_;
    if (!isSnapping_)
        glideTo(from - notchesUp * kWheelStep);
    else if (const size_t index = entryNearest(from); notchesUp < 0 || index > 0)
        scrollToEntry(notchesUp < 0 ? index + 1 : index - 1);
    return true;
}

void ListView::update(float dt) {
    // The part of a gap to close in dt, which adds up to the same over a second at any frame rate:
    // rate 14 at 1/60 s gives 1 - exp(-0.233), about 0.21.
    const auto share = [dt](float rate) { return 1 - std::exp(-rate * dt); };
    if (motion_ == Motion::Resting || dt <= 0)
        return;
    if (motion_ == Motion::Dragged) {
        velocity_ =
            std::lerp(velocity_, (offset_ - std::exchange(lastOffset_, offset_)) / dt, share(kVelocitySmoothing));
    } else if (motion_ == Motion::Flung) {
        velocity_ *= 1 - share(kFlingFriction);
        offset_ = isBouncing_ ? offset_ + velocity_ * dt : clamped(offset_ + velocity_ * dt);
        if (offset_ != clamped(offset_) || std::abs(velocity_) < kSlowestFling)
            glideTo(offset_);
    } else if (std::abs(target_ - offset_) < 1) {
        settle();
    } else {
        offset_ = std::lerp(offset_, target_, share(kGlideRate));
    }
    placeEntries();
}

void ListView::onExit() {
    Widget::onExit();
    // update does not end a drag by itself, so leaving the scene has to.
    if (motion_ == Motion::Dragged)
        release();
}

void ListView::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    const Transform world = parentToWorld * toParent();
    const auto [width, height] = size();
    canvas.pushClip(std::array{world.apply(Vec2{}), world.apply(Vec2{width, 0}), world.apply(Vec2{width, height}),
                               world.apply(Vec2{0, height})},
                    false);
    const Rect inSight{-kOverhang, -kOverhang, width + 2 * kOverhang, height + 2 * kOverhang};
    for (const Ref<Node>& child : children())
        if (child->isVisible() && child->bounds().intersects(inSight))
            child->drawTree(canvas, world);
    canvas.popClip();
}

} // namespace engine
