#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0; // from the top-left corner
};

// RGBA with straight alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    PixelRect inkBounds() const; // of everything not fully transparent; empty for a blank picture
    Bitmap cropped(const PixelRect& rect) const;
    std::string toPng(const std::map<std::string, std::string>& textChunks) const;
    // Reads what toPng wrote; nothing when the bytes are not an 8-bit RGBA PNG.
    static std::optional<Bitmap> fromPng(std::string_view bytes);
    bool operator==(const Bitmap&) const = default;
};

struct PackedPage {
    Bitmap page;
    std::vector<PixelRect> places; // one for each picture, in the order given
};

// Packs onto the smallest page that serves, at most 4096 pixels a side, with edges extruded so that filtering never
// bleeds. Equal pictures share one place. Throws std::runtime_error when they do not fit.
PackedPage pack(const std::vector<Bitmap>& pictures);

// Draws a whole SVG document at its own width and height in pixels. Throws std::runtime_error when it is not SVG.
Bitmap renderSvg(const std::string& document);
// The versions of the libraries that renderSvg draws with, as they are loaded.
std::string rendererVersion();

} // namespace bake
