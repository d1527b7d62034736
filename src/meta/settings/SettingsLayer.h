/*
 * A popup that wires its switches and builds its language list once, in `init`, with
 * `addLanguageList` filling the hidden node.
 */
#pragma once

#include "ui/BaseLayer.h"

// Music, sound and language.
class SettingsLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "Settings"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }

private:
    void addLanguageList(engine::Widget& languageNode) const;
};
