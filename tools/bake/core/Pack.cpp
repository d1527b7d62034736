/*
 * Packs pictures onto one page by trying a range of page widths and keeping the cheapest layout.
 * Equal pictures are first merged into one rectangle, each rectangle having room for a border on
 * all sides. The rectangles keep their order through packing, so rectOfPicture still leads from a
 * picture to its place when the pixels are pasted.
 */
#include "bake/core/Bitmap.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

namespace {

constexpr int kLargestPage = 4096;
constexpr int kExtrusion = 2;
constexpr int kWidthStep = 128;

// A width of 0 means that packing failed. By cost, 1024 by 1024 gives 1150976 and 4096 by 256,
// with the same area, gives 1458176, so the square wins.
struct Layout {
    std::vector<stbrp_rect> rects;
    int width = 0, height = 0;

    // Long thin pages are no smaller in memory but are poor to look at and to cache, so shape counts a little.
    double cost() const { return 1.0 * width * height + 100.0 * std::max(width, height); }
};

Layout tryWidth(std::vector<stbrp_rect> rects, int width) {
    // One node for each column of the target, enough for the packer to work at full precision.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestPage, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        return {};
    // Starts at 1 by 1, so that packing no pictures still counts as a success. The size then grows
    // to what the rectangles cover, which may be less than the width tried.
    Layout layout{std::move(rects), 1, 1};
    for (const stbrp_rect& rect : layout.rects) {
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

// Clamping repeats the nearest edge pixel. For a picture 10 wide, x runs from -2 to 11: -2 and -1
// copy column 0, and 10 and 11 copy column 9.
void pasteExtruded(const Bitmap& picture, const PixelRect& place, Bitmap& page) {
    for (int y = -kExtrusion; y < picture.height + kExtrusion; ++y) {
        uint8_t* target = &page.rgba[(static_cast<size_t>(place.y + y) * page.width + place.x - kExtrusion) * 4];
        for (int x = -kExtrusion; x < picture.width + kExtrusion; ++x)
            target = std::copy_n(
                picture.pixel(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1)), 4, target);
    }
}

} // namespace

PackedPage pack(const std::vector<Bitmap>& pictures) {
    std::vector<stbrp_rect> rects;
    std::vector<size_t> rectOfPicture;
    for (const Bitmap& picture : pictures) {
        const auto same =
            std::ranges::find_if(rects, [&](const stbrp_rect& rect) { return pictures[rect.id] == picture; });
        rectOfPicture.push_back(same - rects.begin());
        // The id is the index of the first picture with these pixels, which the search above uses
        // to compare. A 30 by 20 picture asks for 34 by 24.
        if (same == rects.end())
            rects.push_back({static_cast<int>(&picture - pictures.data()), picture.width + 2 * kExtrusion,
                             picture.height + 2 * kExtrusion});
    }
    Layout best;
    for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep)
        if (Layout layout = tryWidth(rects, width);
            layout.width > 0 && (best.width == 0 || layout.cost() < best.cost()))
            best = std::move(layout);
    if (best.width == 0)
        throw std::runtime_error("the pictures do not fit on one page");

    PackedPage packed{
        {best.width, best.height, std::vector<uint8_t>(static_cast<size_t>(best.width) * best.height * 4)}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const stbrp_rect& rect = best.rects[rectOfPicture[i]];
        packed.places.push_back({rect.x + kExtrusion, rect.y + kExtrusion, pictures[i].width, pictures[i].height});
        // A picture without pixels has no edge to repeat, and clamping to a width of 0 would have
        // no valid range.
        if (!pictures[i].rgba.empty())
            pasteExtruded(pictures[i], packed.places.back(), packed.page);
    }
    return packed;
}

} // namespace bake
