#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Entries in a line that scrolls: it clips drawing and touches, flings, and follows the mouse wheel. Entries out of
// sight cost nothing to draw. Anchored at its bottom-left corner; a horizontal list centres entries vertically.
class ListView : public Widget {
public:
    enum class Axis { Vertical, Horizontal };
    enum class ScrollEvent { Began, Settled };

    ListView(Axis axis, Size size);

    template <class T>
    T* addEntry(Ref<T> entry) {
        T* added = entry.get();
        append(std::move(entry));
        return added;
    }
    void clearEntries();
    Axis axis() const { return axis_; }
    const std::vector<Widget*>& entries() const { return entries_; }

    void setBounce(bool bounce) { isBouncing_ = bounce; }
    void setSpacing(float gap);
    void setPadding(float beforeFirst, float afterLast);
    // Every drag then ends with the nearest entry in the middle, and the end entries can reach it.
    void setSnapping(bool snapping);

    // Both report Began and Settled, even over no distance.
    void scrollToEntry(size_t index);
    size_t middleEntry() const;
    float scrollOffset() const { return offset_; } // from the first entry's edge
    void setScrollOffset(float offset);
    void onScroll(std::function<void(ScrollEvent)> listener) { scrollListener_ = std::move(listener); }

    void update(float dt) override;
    bool admitsTouchAt(Vec2 world) const override { return Widget::admitsTouchAt(world) && contains(world); }
    bool handleWheel(Vec2 world, float notchesUp) override;
    void drawTree(Canvas& canvas, const Transform& parentToWorld) override;

protected:
    bool takesOver(const Touch& touch) override;
    void onExit() override;

private:
    enum class Motion { Resting, Dragged, Flung, Gliding };

    void append(Ref<Widget> entry);
    void placeEntries();
    float lengthOf(Size size) const { return axis_ == Axis::Vertical ? size.height : size.width; }
    float offsetCentring(size_t index) const;
    float clamped(float offset) const;
    size_t entryNearest(float offset) const;
    void begin(Motion motion);
    void glideTo(float offset);
    void release();
    void settle();

    Axis axis_;
    std::vector<Widget*> entries_;
    std::vector<float> middles_; // of each entry, from the start of the content
    std::function<void(ScrollEvent)> scrollListener_;
    Motion motion_ = Motion::Resting;
    float spacing_ = 0, paddingBefore_ = 0, paddingAfter_ = 0, contentLength_ = 0;
    float offset_ = 0, lastOffset_ = 0, velocity_ = 0, target_ = 0, grip_ = 0;
    bool isBouncing_ = false, isSnapping_ = false;
};

} // namespace engine
