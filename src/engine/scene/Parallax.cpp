/*
 * Moves each layer just before the subtree is drawn, so that it follows this node's current world
 * position.
 */
#include "engine/scene/Parallax.h"

namespace engine {

Node* Parallax::addLayer(Ref<Node> layer, int z, Vec2 ratio, Vec2 offset) {
    layers_.push_back({layer.get(), ratio, offset});
    return add(std::move(layer), z);
}

void Parallax::placeLayers() {
    const Vec2 world = toWorld().apply(Vec2{});
    // With this node at world x 100, ratio 0.5 and offset 10, the layer is set to 10 + 50 - 100 =
    // -40, which puts it at 60 on the screen.
    for (const auto& [node, ratio, offset] : layers_)
        if (node)
            node->setPosition(offset + Vec2{ratio.x * world.x, ratio.y * world.y} - world);
}

void Parallax::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    placeLayers();
    Node::drawTree(canvas, parentToWorld);
}

} // namespace engine
