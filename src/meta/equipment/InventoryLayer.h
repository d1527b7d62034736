#pragma once

#include "engine/widgets/ListView.h"
#include "meta/equipment/Equipment.h"
#include "ui/BaseLayer.h"

// The hub's equipment page: what is worn on the left, everything owned on the right.
class InventoryLayer : public BaseLayer {
public:
    static constexpr int MAX_LEVEL = 20;

    // The inventory page of the top screen, if it has one.
    static InventoryLayer* onTop();
    // True when it was paid for. Callers offer it only below MAX_LEVEL.
    static bool upgradeEquipment(const Piece& piece);
    // For a popup over the page: asks, sells, closes the popup and rebuilds the page.
    static void offerSale(int price, std::function<bool(const Piece&)> isForSale, Equipment::WornOrder order);

    bool init() override;
    void refreshListViews();
    void refreshEquipment(int index);

    const char* getSceneName() const override { return "Inventory"; }
    bool isPopup() const override { return false; }

protected:
    void onEnter() override;

private:
    void openDetails(int index);
    void buySlot(int price);

    // InventoryLayerEntries.cpp
    void showWorn(const Equipment& equipment);
    void addEquippedItem(const Piece& piece);
    void addMoreSlotItem(int slots, int price);
    void addStoreItem(engine::Node& row, const Piece& piece, bool isWorn, bool isFirst);

    engine::ListView *wornList_ = nullptr, *storeList_ = nullptr;
    std::vector<int> wornOrder_; // inventory indices, top first
    int selected_ = -1;
};
