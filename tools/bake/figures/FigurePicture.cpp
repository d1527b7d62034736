/*
 * Finds the figure files with the inputs each depends on, and draws one figure, in one skin at one
 * moment of an animation, as an SVG group. A picture's id says all of that; readRequest takes it
 * apart for both figurePictureInputs and figurePicture. The drawing poses the figure with
 * Performance and then adds the parts from back to front.
 */
#include "bake/figures/FigurePicture.h"

#include "bake/figures/Performance.h"

#include <fmt/core.h>

namespace bake {

namespace {

struct Request {
    fs::path file;
    size_t skin = 0;
    std::string animation = "idle";
    float time = 0;
};

Request readRequest(const fs::path& content, std::string id) {
    std::ranges::replace(id, ':', ' ');
    // After the prefix, "knight:2:walk:0.5" means the figure, the skin counted from 1, the
    // animation and the time. Whatever is left off at the end keeps its default.
    const std::vector<std::string> words = splitWords(id.substr(kFigurePrefix.size()));
    Request request;
    for (const fs::path& file : figureFiles(content))
        if (!words.empty() && file.stem() == words[0])
            request.file = file;
    if (request.file.empty())
        throw std::runtime_error("there is no " + id);
    // Skin 0 wraps round to a huge number, which figurePicture then refuses as out of range.
    if (words.size() > 1)
        request.skin = std::stoul(words[1]) - 1;
    if (words.size() > 2)
        request.animation = words[2];
    if (words.size() > 3)
        request.time = std::stof(words[3]);
    return request;
}

// Red and green are multiplied by the shade and blue by a little more: 0.5 gives 0.5, 0.5 and
// 0.65. SVG filters work in linear light by default, hence the explicit sRGB.
std::string shadeFilter(const std::string& id, float shade) {
    return fmt::format(R"(<filter id="{0}" color-interpolation-filters="sRGB">)"
                       R"(<feColorMatrix values="{1} 0 0 0 0 0 {1} 0 0 0 0 0 {2} 0 0 0 0 0 1 0"/></filter>)",
                       id, shade, blueOfShade(shade));
}

} // namespace

std::vector<fs::path> figureFiles(const fs::path& content) {
    const Plan plan{content};
    std::vector<fs::path> files = plan.find("figures", ".json");
    // Plans are only folded into figures, so they are not figures themselves.
    std::erase_if(files, [](const fs::path& file) { return file.parent_path().filename() == "plans"; });
    std::ranges::copy(plan.find("effects", ".json"), std::back_inserter(files));
    return files;
}

// Lists the same files that Figure::load reads, so that a change to any of them makes the job
// stale.
std::vector<fs::path> figureInputs(const fs::path& file, const fs::path& content) {
    std::vector<fs::path> inputs;
    for (const auto& source : figureSources(file, content)) {
        inputs.push_back(source.first);
        if (const Json* defs = source.second.find("defs"))
            inputs.push_back(content / defs->string());
        if (const fs::path svg = fs::path(source.first).replace_extension(".svg"); fs::exists(svg))
            inputs.push_back(svg);
    }
    return inputs;
}

std::vector<fs::path> figurePictureInputs(const fs::path& content, const std::string& id) {
    return figureInputs(readRequest(content, id).file, content);
}

std::string figurePicture(const fs::path& content, const std::string& id) {
    const Request request = readRequest(content, id);
    const Figure figure = Figure::load(request.file, content);
    const auto animation =
        std::ranges::find(figure.animations, request.animation, [](const auto& entry) { return entry.first; });
    if (animation == figure.animations.end() || request.skin >= figure.skins.size())
        throw std::runtime_error(id + " names a skin or an animation that the figure lacks");

    const Placement placement = Performance(figure, animation->second).at(request.time);
    std::string markup;
    for (size_t i = 0; i < placement.size(); ++i) {
        const Placed& placed = placement[i];
        if (placed.draw.empty() || placed.alpha <= 0)
            continue;
        const Part& part = figure.parts[i];
        // The part's index keeps ids apart when two parts show the same drawing.
        const std::string prefix = fmt::format("{}-{}-", id, i);
        const Transform& t = placed.toFigure; // y points up there and down here
        const bool isShaded = part.shade < 1;
        // Flipping y before and after a transform negates b, c and ty only: a quarter turn of 0 1
        // -1 0 is written as 0 -1 1 0.
        markup += fmt::format(R"svg({}<g transform="matrix({} {} {} {} {} {})" opacity="{}" {}>{}</g>)svg",
                              isShaded ? shadeFilter(prefix, part.shade) : "", t.a, -t.b, -t.c, t.d, t.tx, -t.ty,
                              placed.alpha, isShaded ? "filter=\"url(#" + prefix + ")\"" : "",
                              figure.markup(placed.draw, request.skin, part.color, prefix));
    }
    return fmt::format(R"svg(<g id="{}" transform="scale({})">{}</g>)svg", id, figure.settings.number("scale", 1),
                       markup);
}

} // namespace bake
