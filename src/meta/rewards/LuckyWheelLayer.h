#pragma once

#include "ui/BaseLayer.h"

// A strip of rewards that runs past a window and stops on the one drawn.
class LuckyWheelLayer : public BaseLayer {
public:
    static bool hasFreeSpin();
    static int randomReward();

    bool init() override;
    void update(float dt) override;

    const char* getSceneName() const override { return "LuckyWheel"; }
    bool isPopup() const override { return true; }

private:
    static constexpr int kNoTarget = -1;

    void initStrip();
    void connectButtons();
    void setSpinning(bool isSpinning);
    void moveStrip(float distance);
    void startSpin();
    void settleOn(int row);
    void claimReward(int row); // stores the row's reward
    void announceReward(int row);

    std::vector<engine::Node*> icons_;
    int target_ = kNoTarget;
    int prize_ = kNoTarget; // already saved while the wheel runs
    float stripWidth_ = 0;
    float speedFactor_ = 1; // 1 while idle, 0 while settling
    float fullSpeedLeft_ = 0;
    bool isAccelerating_ = false;
};
