#pragma once

#include "engine/scene/Node.h"

namespace engine {

// An endless emitter that carries its particles along with it; docs/formats.md describes its file.
class Particles : public Node {
public:
    explicit Particles(std::string file);
    bool init() override; // fails when the file is missing or broken

    float emissionAngle() const;
    void setSpawnArea(Size area) { area_ = area; }

    void update(float dt) override { age_ += dt; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Emitter;

    std::string file_;
    std::shared_ptr<const Emitter> emitter_;
    Size area_;
    double age_ = 0;
    uint32_t seed_ = 0;
};

} // namespace engine
