#pragma once

#include "engine/scene/Node.h"

namespace preview {

struct SheetOptions {
    std::vector<std::string> animations; // all when empty
    engine::Rect cell;                   // what each picture shows, around the origin; fitted to the figure when empty
    int skin = 1;
    int framesEach = 7;
    bool showsBoxes = false;
};

// Each gives a node whose size is that of the whole sheet, and throws when it has nothing to show.

// Every skin, then every animation over time.
engine::Ref<engine::Node> skeletonSheet(const std::string& name, const SheetOptions& options);
// Several figures standing side by side.
engine::Ref<engine::Node> lineUp(const std::vector<std::string>& names, const SheetOptions& options);
engine::Ref<engine::Node> spriteSheet(const std::string& plist);

} // namespace preview
