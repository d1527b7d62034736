#pragma once

#include "ui/BaseLayer.h"

namespace engine {
class Skeleton;
}

// The map: a page of ten stages for each zone at each difficulty, with three gifts for the page's stars.
class SelectStageLayer : public BaseLayer {
public:
    static engine::Ref<SelectStageLayer> create() { return engine::make<SelectStageLayer>(); }

    bool init() override;
    const char* getSceneName() const override { return "SelectStage"; }
    bool isPopup() const override { return false; }
    engine::Ref<BaseLayer> getBackLayer() const override;

private:
    engine::Ref<engine::Node> newItem(int index);
    void addTutorialMark(const engine::Node& firstItem);
    void setZone();
    void showStage(int index, int stars);
    void onNextZoneClicked();
    void onStageClicked(int index) const;
    bool isNewest(int index) const;

    // SelectStageLayerGifts.cpp
    void addGifts();
    void showGifts();
    void onGiftTapped(int gift);
    void grantGiftReward(int gift);

    std::vector<engine::Skeleton*> effects_;
    int newestLevel_ = 0, page_ = 0, pageStars_ = 0;
};
