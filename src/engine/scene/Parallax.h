#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Places each layer on the screen at offset + ratio x this node's world position.
class Parallax : public Node {
public:
    Node* addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset);

    void drawTree(Canvas& canvas, const Transform& parentToWorld) override;
    void placeLayers();

private:
    struct Layer {
        Weak<Node> node;
        Vec2 ratio, offset;
    };

    std::vector<Layer> layers_;
};

} // namespace engine
