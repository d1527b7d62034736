#pragma once

#include "ui/BaseLayer.h"

// Asks for a rating in the store, and remembers the answer.
class RateDialogLayer : public BaseLayer {
public:
    enum Mode { kIfNeverAsked, kUnlessDeclined, kUnlessRated };

    // Null when the player's earlier answer rules the question out.
    static engine::Ref<RateDialogLayer> create(int mode);

    bool init() override;

    const char* getSceneName() const override { return "RateDialog"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }
};
