#pragma once

#include "engine/render/Pixels.h"

#include <memory>
#include <string>

namespace engine {

class Window;

// Draws the runtime's scene and overlay into a window. It may be made at any time, one at a time, and must go before
// its window; while there is none, no picture is decoded and no text rasterised.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        size_t textureBytes = 0;
    };

    explicit Renderer(Window& window);
    ~Renderer();

    // Window::present() then shows the frame.
    void draw();
    // Both draw a frame first.
    Pixels capture();
    bool savePng(const std::string& path);

    Statistics statistics() const; // of the last frame

private:
    struct Parts;

    Window& window_;
    std::unique_ptr<Parts> parts_;
    int drawCalls_ = 0;
};

} // namespace engine
