/*
 * One layer serves as page and popup: the flag given to the constructor decides which of the two
 * `init` builds, and both share `initTab`.
 */
#pragma once

#include "engine/widgets/ListView.h"
#include "meta/common/TabGroup.h"
#include "meta/shop/ShopItem.h"
#include "ui/BaseLayer.h"

#include <ctime>

class ShopCard;

// The shop: a page of the hub with four tabs, or a popup of one.
class ShopLayer : public BaseLayer {
public:
    static engine::Ref<ShopLayer> create(ShopItemTab tab, bool isPopup) {
        return engine::make<ShopLayer>(tab, isPopup);
    }
    static void showPopup(ShopItemTab tab);

    ShopLayer(ShopItemTab tab, bool isPopup) : firstTab_(tab), isPopup_(isPopup) {}
    bool init() override;

    const char* getSceneName() const override { return isPopup_ ? "ShopPopup" : "Shop"; }
    bool isPopup() const override { return isPopup_; }

private:
    void initPage();
    void initPopup();
    void initTab(ShopItemTab tab, engine::ListView& list);
    void startSaleCountdown();
    void showSaleTime(engine::Label& text);
    static std::string getEquipmentDesc(int position);

    // The tab selected first on the page, but the only one built in the popup.
    ShopItemTab firstTab_;
    bool isPopup_;
    TabGroup tabs_;
    // Gathers the cards of every tab built, so the end of a sale can disable them together.
    std::vector<ShopCard*> cards_;
    // Set and counted down only in the special offer popup.
    std::time_t saleSecondsLeft_ = 0;
};
