#pragma once

#include "ui/BaseLayer.h"

// The hub's page on which the nine allies are unlocked, trained and taken into battle.
class AllyLayer : public BaseLayer {
public:
    static constexpr int kMaxLevel = 100;

    bool init() override;

    const char* getSceneName() const override { return "Ally"; }
    bool isPopup() const override { return false; }

private:
    void addCell(int index);
    void addStatsItem(size_t statIndex);
    void onItemSelected(int index);
    void refresh() const;
    void refreshCells() const;
    void showStats(int level) const;
    void showOffers(int level) const;

    void upgrade() const;
    void unlock() const;
    void takeIntoBattle(int index) const;

    std::vector<engine::Node*> cells_, statRows_;
    int selected_ = -1;
};
