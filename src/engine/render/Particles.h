#pragma once

#include "engine/scene/Node.h"

namespace engine {

// An endless emitter that carries its particles along with it; docs/formats.md describes its file.
class Particles : public Node {
public:
    explicit Particles(std::string file);
    bool init() override; // fails when the file is missing or broken

    float emissionAngle() const;
    void setSpawnArea(Size area);
};

} // namespace engine
