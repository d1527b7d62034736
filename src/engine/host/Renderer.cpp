/*
 * Draws a frame in two steps: the scene and overlay are recorded through a Canvas into a draw
 * list, which the painter then sends to the window's surface. The view is given the current
 * surface size first, since the viewport and scale follow from it.
 */
#include "engine/host/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/host/Window.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlPainter.h"
#include "engine/render/TexturePages.h"

#include <malloc.h>

namespace engine {

struct Renderer::Parts {
    TexturePages pages;
    GlPainter painter;
    DrawList list;
};

Renderer::Renderer(Window& window) : window_(window), parts_(std::make_unique<Parts>()) {
#ifdef __GLIBC__
    // Left to adapt this limit, the allocator keeps every decoded picture's memory after its upload: some 60 MiB.
    constexpr int kSmallestBlockGivenBack = 1 << 20;
    // Setting the limit by hand also stops glibc from raising it, so blocks of 1 MiB and more go
    // back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockGivenBack);
#endif
}

Renderer::~Renderer() = default;

void Renderer::draw() {
    const Size surface = window_.pixelSize();
    View& view = runtime().view();
    view.setSurfaceSize(surface);
    const Rect viewport = view.viewport();
    const Size points = view.visibleSize();

    parts_->pages.dropEmptyPages();
    parts_->list.begin(overlapOf(viewport, {0, 0, surface.width, surface.height}));
    Canvas canvas(parts_->list,
                  {viewport.width / points.width, 0, 0, viewport.height / points.height, viewport.x, viewport.y});
    if (Node* scene = runtime().scene(); scene && scene->isVisible())
        scene->drawTree(canvas, {});
    // Drawn after the scene, so it lies on top.
    runtime().overlay().drawTree(canvas, {});
    drawCalls_ = parts_->painter.paint(parts_->list, surface);
}

Pixels Renderer::capture() {
    // Drawn afresh because the back buffer's content is undefined after a swap.
    draw();
    return GlPainter::readSurface(window_.pixelSize());
}

bool Renderer::savePng(const std::string& path) {
    return png::write(path, capture());
}

Renderer::Statistics Renderer::statistics() const {
    return {drawCalls_, parts_->pages.bytesHeld()};
}

} // namespace engine
