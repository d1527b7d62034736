#pragma once

#include "ui/BaseLayer.h"

// Opens over the map: what the chosen stage gives, and which power-ups to take into it.
class PowerUpLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "PowerUp"; }
    bool isPopup() const override { return true; }

private:
    void addRewards();
    void addPowerUp(int id);
    static void onStartStageClicked();
};
