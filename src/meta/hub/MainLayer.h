#pragma once

#include "ui/BaseLayer.h"

// The hub's main page: the hero, and the ways to the battle and to the rewards.
class MainLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "Main"; }
    bool isPopup() const override { return false; }
    bool onBackPressed() override;

protected:
    void onEnter() override;

private:
    void showNotes() const;
    void showStats() const;
    static bool isFanPageGiftTaken();
    void showFanPageGift() const;
    void onFanPageTapped();
};
