#pragma once

#include "bake/core/Bitmap.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace bake {

// A convex polygon of at most `kMostOutlineCorners` corners, in pixels from the picture's top-left corner, that holds
// every point where filtering the picture gives anything but clear, and lies within the picture. A software driver
// shades each pixel of a quad, clear or not, so a figure's parts drawn as this polygon cost it a quarter less.
// Empty when the polygon would save little over the whole rectangle.
constexpr size_t kMostOutlineCorners = 8;
std::vector<engine::Vec2> outlineOf(const Bitmap& picture);

} // namespace bake
