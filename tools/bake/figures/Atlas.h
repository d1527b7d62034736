#pragma once

#include "bake/core/Bitmap.h"
#include "bake/core/Job.h"
#include "engine/core/Geometry.h"

#include <map>
#include <optional>

namespace bake {

// The pictures of one or more skeletons, gathered on one page.
class Atlas {
public:
    struct Region {
        std::string name;
        engine::Rect area;                 // of its ink, around its joint, with y up
        std::vector<engine::Vec2> outline; // see outlineOf
    };

    // `completeSvg` adds whatever shared definitions a piece of markup refers to.
    explicit Atlas(std::function<std::string(const std::string&)> completeSvg) : completeSvg_(std::move(completeSvg)) {}

    // Draws the markup, unless it has been drawn already. Throws std::runtime_error when it is blank or broken.
    // With a `crop` (y down), only that much of it is drawn.
    const Region& add(const std::string& markup, float pixelsPerUnit, const std::string& label,
                      const std::optional<engine::Rect>& crop);
    void write(const std::string& name, Output& output) const;

private:
    std::function<std::string(const std::string&)> completeSvg_;
    std::map<std::string, Region> regions_; // by markup
    std::vector<const Region*> order_;
    std::vector<Bitmap> pictures_;
};

} // namespace bake
