#pragma once

#include "battle/stages/Stage.h"
#include "engine/files/Value.h"
#include "engine/scene/Node.h"

constexpr const char* kZonesFile = "configs/zones/zones.plist";

struct Zone {
    struct Piece {
        int x;
        std::string frame;
    };
    using Layer = std::vector<Piece>;
    using LayerSet = std::vector<Layer>; // back to front

    // For the current stage and difficulty. Null when the zone has no layer set for that stage.
    engine::Ref<engine::Node> getBackground(int fightPointCount) const;
    engine::Ref<engine::Node> getAnimObjectLayer(int fightPointCount) const;

    std::string name;
    std::string title; // a language key
    std::string sound;
    std::vector<Stage> stages;
    std::vector<LayerSet> layers;
    std::vector<engine::ValueDict> animObjects;
    std::vector<engine::Color> colors; // by difficulty
};
