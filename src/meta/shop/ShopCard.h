/*
 * A widget tied to one catalogue item: `init` builds the button and picks its action, and the
 * private methods carry out the purchase or the video.
 */
#pragma once

#include "meta/common/Wallet.h"
#include "meta/shop/ShopItem.h"
#include "ui/BaseButton.h"

// One item of the shop, with the button that buys it.
class ShopCard : public engine::Widget {
public:
    static constexpr engine::Size kSize{320, 460};

    explicit ShopCard(const ShopItem& item) : item_(item) {}
    bool init() override;

    void addTitle();
    void addDescription(std::string text);
    // Needs the button, so it may be called only after `init`.
    void disable() { buyButton_->setEnabled(false); }

private:
    void addSaleTag();
    void offer();
    void showOwned();
    void buy();
    void watchVideo(Currency currency, int amount);

    // Not a copy: the item must outlive the card, and a purchase made elsewhere shows in `isOwned`
    // at once.
    const ShopItem& item_;
    BaseButton* buyButton_ = nullptr;
};
