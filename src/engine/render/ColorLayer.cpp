/*
 * Takes the window's size once, on construction; drawing fills whatever size the node has by then,
 * from its own origin.
 */
#include "engine/render/ColorLayer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setSize(windowSize());
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.fillRect({0, 0, size().width, size().height}, toWorld, color());
}

} // namespace engine
