#pragma once

#include "engine/render/RadialProgress.h"
#include "engine/widgets/Label.h"

// The shade that covers a used button and counts down. It ticks once a second, and a countdown starts at the next tick.
class Cooldown : public engine::RadialProgress {
public:
    explicit Cooldown(int seconds);
    bool init() override;

    bool isReady() const { return percent() <= 0; }
    void use() { setPercent(100); }

private:
    void tick();

    int seconds_, secondsShown_ = 0;
    engine::Label* text_ = nullptr;
};
