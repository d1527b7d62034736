#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole pixels, from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    auto operator<=>(const PixelRect&) const = default; // NOLINT(modernize-use-nullptr): it sees the implied 0
};

// A picture in memory: premultiplied RGBA, top row first.
struct Pixels {
    static constexpr int kChannels = 4, kAlpha = 3;

    int width = 0, height = 0;
    std::vector<uint8_t> bytes;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), bytes(size_t{kChannels} * width * height) {}

    bool isEmpty() const { return bytes.empty(); }
    uint8_t* at(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }

    // Half as wide and high, rounded up.
    Pixels halved() const;
};

namespace png {

struct Header {
    int width = 0, height = 0;
    float pixelsPerPoint = 1;
    float border = 0;
};

// Each of these reports a failure in one line that names the file, and is safe from any thread.
std::optional<Header> readHeader(const std::string& path);
Pixels read(const std::string& path); // empty when broken
bool write(const std::string& path, const Pixels& opaquePicture);

} // namespace png

} // namespace engine
