#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { Stretch, Fill, Letterbox, FixedHeight, FixedWidth };

// How design points map to the window. The size in points follows from the frame size at launch; resizing the window
// afterwards only scales and letterboxes.
class View {
public:
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    void setFrameSize(Size pixels) { frame_ = surface_ = pixels; } // the window at launch
    Size frameSize() const { return frame_; }
    void setSurfaceSize(Size pixels) { surface_ = pixels; } // the window now

    void setDesignResolution(Size design, ResolutionPolicy policy);
    ResolutionPolicy policy() const { return policy_; }
    Size visibleSize() const;

    Rect viewport() const; // the pixels that the design area covers, from the surface's bottom-left corner
    float pixelsPerPoint() const;
    Vec2 toDesign(Vec2 pixelFromTopLeft) const;

private:
    std::string name_;
    Size frame_{1280, 720}, surface_ = frame_, design_ = frame_;
    ResolutionPolicy policy_ = ResolutionPolicy::Letterbox;
};

} // namespace engine
