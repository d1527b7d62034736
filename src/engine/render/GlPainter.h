#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Hands a draw list to OpenGL ES.
class GlPainter {
public:
    GlPainter(); // throws when the driver refuses the shaders
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Returns the number of draw calls.
    int paint(DrawList& list, Size surface);
    static Pixels readSurface(Size surface);

private:
    enum Shader { Flat, Textured, Untinted, Grey, ShaderCount };

    static Shader shaderFor(const DrawList::Batch& batch);

    void drawBatches(const DrawList& list, std::span<const DrawList::Batch> batches);
    void makeStillPage();
    void dropStillPage();
    void applyClip(const DrawList::ClipRegion& region);
    void draw(Shader shader, unsigned mode, std::span<const GpuVertex> vertices);

    std::array<unsigned, ShaderCount> programs_{};
    unsigned buffer_ = 0;
    Size surface_;
    int drawCalls_ = 0;
    unsigned stillTexture_ = 0, stillFramebuffer_ = 0; // what the still backdrops are drawn onto
};

} // namespace engine
