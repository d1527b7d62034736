#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A pie slice of a picture that opens clockwise from twelve o'clock. Anchored at its centre.
class RadialProgress : public Node {
public:
    explicit RadialProgress(SpriteFrame frame);

    float percent() const { return percent_; }
    void setPercent(float percent); // kept within 0 to 100
    void setReversed(bool reversed) { isReversed_ = reversed; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    float percent_ = 0;
    bool isReversed_ = false;
};

} // namespace engine
