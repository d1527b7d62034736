#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A pie slice of a picture that opens clockwise from twelve o'clock. Anchored at its centre.
class RadialProgress : public Node {
public:
    explicit RadialProgress(SpriteFrame frame);

    float percent() const;
    void setPercent(float percent); // kept within 0 to 100
    void setReversed(bool reversed);
};

} // namespace engine
