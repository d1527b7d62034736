#pragma once

#include "meta/equipment/Equipment.h"
#include "ui/BaseLayer.h"

// One piece in full, to wear, take off, upgrade or sell.
class EquipLayer : public BaseLayer {
public:
    // Null when there is no such piece, or no inventory page to return to.
    static engine::Ref<EquipLayer> create(int index);

    explicit EquipLayer(const Piece& piece) : piece_(piece) {}
    bool init() override;

    const char* getSceneName() const override { return "Equip"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }

private:
    void updateTexts() const;
    void showWorn(bool isWorn) const;
    void upgrade();
    void sell() const;

    Piece piece_;
};
