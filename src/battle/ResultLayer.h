#pragma once

#include "ui/BaseLayer.h"

// Books a finished stage while it is built, and shows what it brought.
class ResultLayer : public BaseLayer {
public:
    // The battle's own earnings; no stars means a defeat.
    static engine::Ref<ResultLayer> create(int exp, int gold, int stars);

    ResultLayer(int exp, int gold, int stars) : base_{exp, gold}, stars_(stars) {}
    bool init() override;

    const char* getSceneName() const override { return "Result"; }
    bool isPopup() const override { return false; }
    bool isBannerEnabled() const override { return true; }

private:
    struct Earnings {
        int exp = 0, gold = 0;
    };

    void unlockNextStage();
    void randomEquipments();
    Earnings withPowerUps() const;
    void reward(Earnings earnings);
    void addStars();
    void addRewards();
    void connectButtons();
    void onRewardVideoProgress(float amount);
    static void onNextClicked();

    Earnings base_, granted_;
    int stars_;
    std::vector<int> droppedItems;
    engine::Label *goldText = nullptr, *expText = nullptr;
};
