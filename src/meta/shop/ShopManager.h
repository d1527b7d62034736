#pragma once

#include "app/Singleton.h"
#include "meta/shop/ShopItem.h"

#include <ctime>
#include <functional>
#include <set>

// The catalogue. An item's id is its position in it.
class ShopManager : public Singleton<ShopManager> {
public:
    using Result = std::function<void(bool isBought)>;

    ShopManager() : Singleton(this) {}

    void load();
    std::set<size_t> getItemIdsByTab(ShopItemTab tab) const;
    const ShopItem& getItemById(size_t id) const { return items_.at(id); }
    // Asks first when the item costs gems. `onResult` runs only once the item has been received.
    void buyItem(size_t id, const Result& onResult);

    // Negative once today's special offer has ended.
    static std::time_t specialOfferSecondsLeft();

private:
    static void hand(ShopItem& item, const Result& onResult);

    std::vector<ShopItem> items_;
};

inline ShopManager& shop() {
    return *ShopManager::_singleton;
}
