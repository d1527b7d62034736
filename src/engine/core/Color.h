/*
 * An eight-bit colour, opaque white by default, whose product treats each channel as a fraction of
 * 255.
 */
#pragma once

#include <cstdint>

namespace engine {

// Straight (not premultiplied) alpha.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {mix(r, o.r), mix(g, o.g), mix(b, o.b), mix(a, o.a)}; }
    constexpr bool operator==(const Color&) const = default;

private:
    // Adding 127 rounds to the nearest value instead of down: 128 and 127 give (16256 + 127) / 255
    // = 64, where plain division gives 63. Multiplying by 255 changes nothing.
    static constexpr uint8_t mix(uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }
};

constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};
constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0};

} // namespace engine
