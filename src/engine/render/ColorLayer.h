#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A rectangle of the node's colour and opacity, as large as the window unless resized.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color = kClear);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

} // namespace engine
