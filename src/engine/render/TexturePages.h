#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Pixels.h"

#include <memory>

namespace engine {

class TexturePage;

// A picture's place in video memory, given back when this dies.
class PageSpot {
public:
    PageSpot(std::weak_ptr<TexturePage> page, PixelRect area);
    ~PageSpot();
    PageSpot(const PageSpot&) = delete;
    PageSpot& operator=(const PageSpot&) = delete;

    // True once the renderer that held the picture has gone.
    bool isLost() const { return page_.expired(); }
    unsigned textureName() const { return textureName_; }
    // From the picture's pixels to texture coordinates.
    const Transform& toPage() const { return toPage_; }
    Pixels readBack(PixelRect part) const;

private:
    std::weak_ptr<TexturePage> page_;
    PixelRect area_;
    unsigned textureName_;
    Transform toPage_;
};

// A renderer's video memory. Figures, icons and texts share a few large pages, so that a crowd of different things
// is still one draw call; only a very large picture gets a page to itself.
class TexturePages {
public:
    TexturePages();
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Null while there is no renderer.
    static TexturePages* current();
    // Since when a texture coordinate that showed one picture can have begun to show another.
    static unsigned timesRoomGivenBack();

    // Null when the picture is empty or larger than the driver allows.
    std::unique_ptr<PageSpot> store(const Pixels& pixels);
    void dropEmptyPages();
    size_t bytesHeld() const;

private:
    std::vector<std::shared_ptr<TexturePage>> pages_;
    int largestSide_ = 0;
};

} // namespace engine
