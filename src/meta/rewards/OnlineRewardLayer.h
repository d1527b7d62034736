#pragma once

#include "ui/BaseLayer.h"

// Five chests a day, each opening ten minutes after the last.
class OnlineRewardLayer : public BaseLayer {
public:
    static bool isRewardReady();

    bool init() override;
    void update(float dt) override;

    const char* getSceneName() const override { return "OnlineReward"; }
    bool isPopup() const override { return true; }

private:
    void addBox(int index);
    void refreshData() const;
    void claimReward(int index);

    std::vector<engine::Node*> boxes_;
    float secondsLeft_ = 0;
    int claimed_ = 0;
};
