/*
 * Turns pieces of SVG markup into bitmaps trimmed to their ink, and packs them on one PNG page
 * with a JSON description beside it. Atlas::add wraps the markup in a document, has librsvg
 * measure it unless a crop is given, renders that window, and records where the ink lies around
 * the joint. order_ and pictures_ grow together, so write can match packed place i with region i.
 */
#include "bake/figures/Atlas.h"

#include "bake/core/Outline.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr int kReach = 2000; // no drawing lies further than this from its joint
constexpr int kMargin = 2;

// The body is in units and the window in pixels: the scale applies first, then the shift brings
// the window's corner to 0,0.
std::string document(const std::string& body, const PixelRect& window, float pixelsPerUnit) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)svg"
                       R"svg(<g transform="translate({2} {3}) scale({4})">{5}</g></svg>)svg",
                       window.width, window.height, -window.x, -window.y, pixelsPerUnit, body);
}

// The pixels that the markup may cover, counted from its origin.
PixelRect measure(const std::string& body, float pixelsPerUnit) {
    // This puts the origin in the middle of a 4000 by 4000 sheet, so ink to the left of the joint
    // or above it is measured too.
    const std::string source = document(body, {-kReach, -kReach, 2 * kReach, 2 * kReach}, 1);
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, 2 * kReach, 2 * kReach};
    RsvgRectangle ink{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, nullptr))
        throw std::runtime_error("it is not valid SVG");
    const auto pixels = [&](double units) { return static_cast<int>(std::floor(units * pixelsPerUnit)); };
    // Taking off kReach undoes that shift. Corner and size are both rounded down, which the last 2
    // pixels make up for: ink from 3.6 to 7.8 at scale 1 gives x 1 and width 10, so 1 to 11 is
    // covered.
    return {pixels(ink.x - kReach) - kMargin, pixels(ink.y - kReach) - kMargin, pixels(ink.width) + 2 * kMargin + 2,
            pixels(ink.height) + 2 * kMargin + 2};
}

PixelRect inPixels(const engine::Rect& area, float pixelsPerUnit) {
    const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
    return {pixels(area.x), pixels(area.y), pixels(area.width), pixels(area.height)};
}

} // namespace

const Atlas::Region& Atlas::add(const std::string& markup, float pixelsPerUnit, const std::string& label,
                                const std::optional<engine::Rect>& crop) {
    // The scale is in the key because the same markup at another scale needs its own pixels.
    const auto [entry, isNew] = regions_.try_emplace(fmt::format("{}{}", pixelsPerUnit, markup));
    Region& region = entry->second;
    if (!isNew)
        return region;

    const std::string body = completeSvg_(markup);
    const PixelRect window = crop ? inPixels(*crop, pixelsPerUnit) : measure(body, pixelsPerUnit);
    const Bitmap picture = renderSvg(document(body, window, pixelsPerUnit));
    PixelRect ink = picture.inkBounds();
    // A clear pixel all round keeps the edges smooth when the part turns. A drawing that a skin leaves out stays blank.
    const int left = std::max(ink.x - 1, 0), top = std::max(ink.y - 1, 0);
    ink = {left, top, std::min(ink.width + 2, picture.width - left), std::min(ink.height + 2, picture.height - top)};

    const auto units = [&](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    Bitmap inked = picture.cropped(ink);
    // Turning y up makes the lower edge of the ink its y. With window.y -30, ink.y 2 and height 20
    // at 2 pixels per unit, y is 4 and the height 10.
    region = {fmt::format("{}-{}", label, order_.size()),
              {units(window.x + ink.x), -units(window.y + ink.y + ink.height), units(ink.width), units(ink.height)},
              outlineOf(inked)};
    // A std::map never moves its entries, so this pointer and the returned reference outlast later
    // additions.
    order_.push_back(&region);
    pictures_.push_back(std::move(inked));
    return region;
}

void Atlas::write(const std::string& name, Output& output) const {
    const PackedPage packed = pack(pictures_);
    std::vector<std::string> regions;
    for (size_t i = 0; i < order_.size(); ++i) {
        const PixelRect& place = packed.places[i];
        const Region& region = *order_[i];
        const engine::Rect& area = region.area;
        std::vector<std::string> corners;
        for (const engine::Vec2 corner : region.outline)
            corners.push_back(fmt::format("{:.2f},{:.2f}", std::max(0.0f, corner.x), std::max(0.0f, corner.y)));
        const std::string outline = corners.empty() ? "" : fmt::format(R"(,"outline":[{}])", fmt::join(corners, ","));
        regions.push_back(fmt::format(R"("{}":{{"pixels":[{},{},{},{}],"area":[{:.2f},{:.2f},{:.2f},{:.2f}]{}}})",
                                      region.name, place.x, place.y, place.width, place.height, area.x, area.y,
                                      area.width, area.height, outline));
    }
    output.write("anims/" + name + ".png", packed.page.toPng({}));
    output.write("anims/" + name + ".atlas", fmt::format("{{\"version\":1,\"page\":\"{}.png\",\"regions\":{{\n{}}}}}\n",
                                                         name, fmt::join(regions, ",\n")));
}

} // namespace bake
