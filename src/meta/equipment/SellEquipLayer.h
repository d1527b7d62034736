/*
 * Declares a popup whose one piece of own state is the set of ticked classes; selection() turns it
 * into a predicate, on which both the total and the sale rest.
 */
#pragma once

#include "meta/equipment/Equipment.h"
#include "ui/BaseLayer.h"

#include <set>

// Sells every piece of the ticked classes that is not worn.
class SellEquipLayer : public BaseLayer {
public:
    static engine::Ref<SellEquipLayer> create() { return engine::make<SellEquipLayer>(); }

    bool init() override;

    const char* getSceneName() const override { return "SellEquip"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }

private:
    void onClassToggled(int classNumber, bool isTicked);
    std::function<bool(const Piece&)> selection() const;
    int total() const;

    std::set<int> selectedClasses_;
};
