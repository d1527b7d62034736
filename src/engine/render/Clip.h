#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a shape given in its own space, or only outside it when inverted.
class Clip : public Node {
public:
    void setRect(Rect rect);
    void setCircle(Vec2 center, float radius, int segments);
    void setInverted(bool inverted) { isInverted_ = inverted; }

    void drawTree(Canvas& canvas, const Transform& parentToWorld) override;

private:
    std::vector<Vec2> outline_;
    bool isInverted_ = false;
};

} // namespace engine
