#pragma once

#include "bake/core/Job.h"

namespace bake {

// Lets any SVG picture show a posed figure, standing on its origin:
//   <use href="#figure-swordman:2:attack1:0.15"/>    figure, skin, animation and time
// The last three may be left out: the first skin at the start of "idle".
// Gives the <g> of that id.
std::string figurePicture(const fs::path& content, const std::string& id);
// The files it is made from.
std::vector<fs::path> figurePictureInputs(const fs::path& content, const std::string& id);

// The JSON and SVG files of a figure and of its plans.
std::vector<fs::path> figureInputs(const fs::path& file, const fs::path& content);
// Every figure and effect.
std::vector<fs::path> figureFiles(const fs::path& content);

} // namespace bake
