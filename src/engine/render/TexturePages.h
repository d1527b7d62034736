#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Pixels.h"

#include <memory>

namespace engine {

class TexturePage;

// A picture's place in video memory, given back when this dies. Between frames the picture may move to another page.
class PageSpot {
public:
    PageSpot(std::weak_ptr<TexturePage> page, PixelRect area);
    ~PageSpot();
    PageSpot(const PageSpot&) = delete;
    PageSpot& operator=(const PageSpot&) = delete;

    // True once the page that held the picture has gone, with its renderer or with the large picture it served.
    bool isLost() const { return page_.expired(); }
    unsigned textureName() const;
    // From the picture's pixels to texture coordinates.
    Transform toPage() const;
    Pixels readBack(PixelRect part) const;

private:
    friend class TexturePages;

    void moveTo(std::weak_ptr<TexturePage> page, PixelRect area);

    std::weak_ptr<TexturePage> page_;
    PixelRect area_;
};

// A renderer's video memory. Figures, icons and texts share a few large pages, so that a crowd of different things
// is still one draw call; only a very large picture gets a page to itself. The shrunken copies of its parts join it
// there after their first frame, in room added below it, so that a figure drawn partly shrunken is still one draw
// call; the page goes when the large picture does.
class TexturePages {
public:
    TexturePages();
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Null while there is no renderer.
    static TexturePages* current();

    // Null when the picture is empty or larger than the driver allows. What is stored `beside` a large picture moves
    // onto its page at the next settle().
    std::unique_ptr<PageSpot> store(const Pixels& pixels, const PageSpot* beside = nullptr);
    // Between frames, since it changes where pictures lie.
    void settle();
    void dropEmptyPages();
    size_t bytesHeld() const;

private:
    friend class PageSpot;

    struct Move {
        PageSpot* guest;
        const PageSpot* host;
    };

    void gather(PageSpot& guest, const PageSpot& host);

    std::vector<std::shared_ptr<TexturePage>> pages_;
    std::vector<Move> moves_;
    int largestSide_ = 0;
};

} // namespace engine
