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
    const std::vector<Widget*>& entries() const;

    void setBounce(bool bounce);
    void setSpacing(float gap);
    void setPadding(float beforeFirst, float afterLast);
    // Every drag then ends with the nearest entry in the middle, and the end entries can reach it.
    void setSnapping(bool snapping);

    // Both report Began and Settled, even over no distance.
    void scrollToEntry(size_t index);
    void jumpToEntry(size_t index);
    size_t middleEntry() const;
    float scrollOffset() const; // from the first entry's edge
    void setScrollOffset(float offset);
    void onScroll(std::function<void(ScrollEvent)> listener);

private:
    void append(Ref<Widget> entry);
};

} // namespace engine
