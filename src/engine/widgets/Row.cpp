/*
 * Packs cells left to right without gaps, placing all of them again whenever a child is added;
 * resizing a cell moves nothing by itself.
 */
#include "engine/widgets/Row.h"

namespace engine {

Row::Row(Size size) {
    setAnchor(anchor::kBottomLeft);
    Widget::setSize(size);
}

void Row::onChildAdded() {
    float left = 0;
    for (const Ref<Node>& cell : children()) {
        const Rect bounds = cell->bounds();
        cell->setPosition(cell->position() + Vec2{left - bounds.x, size().height - bounds.top()});
        left += bounds.width;
    }
}

} // namespace engine
