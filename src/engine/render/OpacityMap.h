#pragma once

#include "engine/render/Pixels.h"

namespace engine {

enum class Opacity : uint8_t { Empty, Mixed, Solid };

// Tells in constant time, and coarsely, where a picture is wholly clear or wholly opaque.
class OpacityMap {
public:
    OpacityMap() = default; // knows nothing: everything is mixed
    explicit OpacityMap(const Pixels& pixels);
    // Of a picture opaque all over.
    static OpacityMap solid(int width, int height);

    // Of the pixels from (left, top) to (right, bottom), both included.
    Opacity of(int left, int top, int right, int bottom) const;

private:
    // How many tiles above and to the left of a grid point show something, and how many let something through.
    struct Counts {
        int showing = 0, seeThrough = 0;
    };

    const Counts& before(int column, int row) const { return counts_[row * (columns_ + 1) + column]; }

    int columns_ = 0, rows_ = 0;
    std::vector<Counts> counts_;
};

} // namespace engine
