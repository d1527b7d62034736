#pragma once

#include "ui/BaseLayer.h"

// A spinner shown while a rewarded video opens. It gives up after a few seconds.
class WaitingLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "Waiting"; }
    bool isPopup() const override { return true; }
};
