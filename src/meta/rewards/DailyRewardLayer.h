/*
 * A popup page in two parts, both set up by init: the daily calendar, which works from the save,
 * and the weekly countdown, which keeps its state in one field.
 */
#pragma once

#include "data/Config.h"
#include "ui/BaseLayer.h"

#include <ctime>

// The calendar of daily rewards, and the countdown to the weekly one.
class DailyRewardLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "DailyReward"; }
    bool isPopup() const override { return true; }

private:
    void initCalendar();
    void addDailyRewardItem(engine::Node& row, int day, bool isClaimed, bool isClaimable);
    static void claimDay(int day);
    static void showClaimedDialog(int dayNumber, const Config& reward);

    // DailyRewardLayerWeekly.cpp
    void initWeekly();
    void setDiffTime();
    void setTimeString() const;
    static void claimWeeklyReward();

    // Not below zero; setDiffTime computes it afresh from the saved week end.
    std::time_t weekSecondsLeft_ = 0;
};
