/*
 * Reads the top-level groups of SVG files into a table by id, and writes any of them out again as
 * plain SVG for one skin. load must have run for each file before a lookup; each drawing remembers
 * its file, whose definitions markup then uses.
 */
#include "bake/figures/Drawings.h"

#include "bake/core/BakeError.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr const char* kInk = R"(stroke="#1b1426" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round")";

} // namespace

void Drawings::load(const fs::path& path, SvgDefinitions shared) {
    File& file = files_.emplace_back(File{path, std::move(shared)});
    SvgElement root = readSvg(path);
    collectDefinitions(root, file.definitions);
    for (SvgElement& element : root.children) {
        if (element.tag != "g")
            continue;
        const std::string id = element.attribute("id");
        // An index, because a later load may move the elements of files_.
        Drawing drawing{.file = files_.size() - 1,
                        .isAdditive = element.attribute("data-blend") == "add",
                        .sharpness = std::strtof(element.attribute("data-sharpness", "1").c_str(), nullptr)};
        if (const std::string joint = element.attribute("data-joint"); !joint.empty()) {
            engine::Vec2& point = drawing.joint.emplace();
            // `%*c` skips one character of any kind, so both "12,-5" and "12 -5" are read as 12
            // and -5.
            if (std::sscanf(joint.c_str(), "%f%*c%f", &point.x, &point.y) != 2)
                throw BakeError(path, "the data-joint of \"" + id + "\" is not x,y");
        }
        if (const std::string crop = element.attribute("data-crop"); !crop.empty()) {
            engine::Rect& area = drawing.crop.emplace();
            if (std::sscanf(crop.c_str(), "%f,%f,%f,%f", &area.x, &area.y, &area.width, &area.height) != 4)
                throw BakeError(path, "the data-crop of \"" + id + "\" is not x,y,w,h");
        }
        element.attributes.erase("transform"); // it only lays the sheet out
        element.attributes.erase("id");
        drawing.group = std::move(element);
        // A replaced drawing takes the new file's index too, so namesOf no longer lists it under
        // the earlier file.
        drawings_[id] = std::move(drawing);
    }
}

const Drawings::Drawing* Drawings::find(const std::string& name) const {
    const auto found = drawings_.find(name);
    return found == drawings_.end() ? nullptr : &found->second;
}

std::vector<std::string> Drawings::namesOf(const std::string& stem) const {
    std::vector<std::string> names;
    // "arm.2" gives "arm", and an id without a dot stays whole. A name comes back once for each
    // skin drawn.
    for (const auto& [id, drawing] : drawings_)
        if (files_[drawing.file].path.stem() == stem)
            names.push_back(id.substr(0, id.find('.')));
    return names;
}

std::string Drawings::markup(const std::string& name, int skin, const Palette& palette,
                             const std::string& idPrefix) const {
    const Drawing* ofSkin = find(fmt::format("{}.{}", name, skin));
    // Skin 2 of "arm" uses "arm.2" if there is one, else "arm".
    const Drawing& drawing = ofSkin ? *ofSkin : *find(name);
    const File& file = files_[drawing.file];
    // A skin's drawing without a joint borrows the plain one's. value_or evaluates its argument
    // regardless, so `name` itself must exist even when the skin's drawing has a joint.
    const engine::Vec2 joint = drawing.joint.value_or(find(name)->joint.value_or(engine::Vec2{}));
    try {
        return fmt::format(R"svg(<g {} transform="translate({} {})">{}</g>)svg", drawing.isAdditive ? "" : kInk,
                           -joint.x, -joint.y, plainSvg(drawing.group, file.definitions, palette, skin, idPrefix));
    } catch (const std::exception& error) {
        throw BakeError(file.path, "in \"" + name + "\": " + error.what());
    }
}

} // namespace bake
