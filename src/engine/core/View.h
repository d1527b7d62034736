#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { Stretch, Fill, Letterbox, FixedHeight, FixedWidth };

// How design points map to the window. The size in points follows from the frame size at launch; resizing the window
// afterwards only scales and letterboxes.
class View {
public:
    void setName(std::string name);
    const std::string& name() const;

    void setFrameSize(Size pixels); // the window at launch
    Size frameSize() const;
    void setSurfaceSize(Size pixels); // the window now
    Size surfaceSize() const;

    void setDesignResolution(Size design, ResolutionPolicy policy);
    ResolutionPolicy policy() const;
    Size visibleSize() const;

    Rect viewport() const; // the pixels that the design area covers, from the surface's bottom-left corner
    float pixelsPerPoint() const;
    Vec2 toDesign(Vec2 pixelFromTopLeft) const;
};

} // namespace engine
