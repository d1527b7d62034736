/*
 * Tells whether a rectangle of a picture is clear, opaque or mixed, from running totals over tiles
 * of eight by eight pixels. Building the map sorts the tiles by alpha and sums them from the
 * top-left corner; a query combines four of those sums. Tiles cut by the rectangle count whole, so
 * it may say Mixed where the pixels asked about are uniform.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kTile = 8;

Opacity opacityOfTile(const Pixels& pixels, int left, int top) {
    // The OR stays 0 only if every alpha is 0, and the AND stays 255 only if every alpha is 255.
    uint8_t any = 0, all = 255;
    for (int y = top; y < std::min(top + kTile, pixels.height); ++y)
        for (int x = left; x < std::min(left + kTile, pixels.width); ++x) {
            any |= pixels.at(x, y)[Pixels::kAlpha];
            all &= pixels.at(x, y)[Pixels::kAlpha];
        }
    return any == 0 ? Opacity::Empty : all == 255 ? Opacity::Solid : Opacity::Mixed;
}

} // namespace

OpacityMap::OpacityMap(const Pixels& pixels)
    : columns_((pixels.width + kTile - 1) / kTile), rows_((pixels.height + kTile - 1) / kTile),
      counts_(static_cast<size_t>(columns_ + 1) * (rows_ + 1)) {
    for (int row = 0; row < rows_; ++row) {
        Counts inRow;
        for (int column = 0; column < columns_; ++column) {
            const Opacity tile = opacityOfTile(pixels, column * kTile, row * kTile);
            inRow.showing += tile != Opacity::Empty;
            inRow.seeThrough += tile != Opacity::Solid;
            // Each sum is the one straight above plus this row so far. Grid row 0 and column 0
            // stay zero, so the first tiles need no special case.
            const Counts& above = before(column + 1, row);
            counts_[(row + 1) * (columns_ + 1) + column + 1] = {above.showing + inRow.showing,
                                                                above.seeThrough + inRow.seeThrough};
        }
    }
}

OpacityMap OpacityMap::solid(int width, int height) {
    OpacityMap map;
    map.columns_ = (width + kTile - 1) / kTile;
    map.rows_ = (height + kTile - 1) / kTile;
    map.counts_.resize(static_cast<size_t>(map.columns_ + 1) * (map.rows_ + 1));
    for (int row = 0; row <= map.rows_; ++row)
        for (int column = 0; column <= map.columns_; ++column)
            map.counts_[row * (map.columns_ + 1) + column] = {row * column, 0};
    return map;
}

Opacity OpacityMap::of(int left, int top, int right, int bottom) const {
    if (counts_.empty())
        return Opacity::Mixed;
    // The right pixel is included, hence the + 1 after the division: pixels 5 to 8 touch tiles 0
    // and 1, so x0 is 0 and x1 is 2.
    const int x0 = std::clamp(left / kTile, 0, columns_ - 1), x1 = std::clamp(right / kTile, x0, columns_ - 1) + 1;
    const int y0 = std::clamp(top / kTile, 0, rows_ - 1), y1 = std::clamp(bottom / kTile, y0, rows_ - 1) + 1;
    // Taking off the strips to the left and above removes their shared corner twice, so it is
    // added back.
    const auto tiles = [&](int Counts::*kind) {
        return before(x1, y1).*kind - before(x0, y1).*kind - before(x1, y0).*kind + before(x0, y0).*kind;
    };
    if (tiles(&Counts::showing) == 0)
        return Opacity::Empty;
    return tiles(&Counts::seeThrough) == 0 ? Opacity::Solid : Opacity::Mixed;
}

} // namespace engine
