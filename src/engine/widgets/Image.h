#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Image : public Widget {
public:
    explicit Image(SpriteFrame frame = {});

    const SpriteFrame& frame() const;
    void setFrame(SpriteFrame frame);
    bool isNinePatch() const;
    void setNinePatch(bool ninePatch);
};

} // namespace engine
