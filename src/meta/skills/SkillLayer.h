#pragma once

#include "data/Config.h"
#include "engine/widgets/ListView.h"
#include "ui/BaseLayer.h"

// The hub's page on which skill points are bought and spent. All heroes share the levels.
class SkillLayer : public BaseLayer {
public:
    static constexpr int kMaxLevel = 20;

    bool init() override;

    const char* getSceneName() const override { return "Skill"; }
    bool isPopup() const override { return false; }

private:
    void addItem(int index);
    void onItemSelected(int index);
    void showNumbers(const Config& skill, int level) const;
    void showUpgrade(const Config& skill, int level) const;
    void buyPoint();
    void upgrade();

    engine::ListView* skillList = nullptr;
    int selectedIndex = -1;
};
