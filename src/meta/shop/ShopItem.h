#pragma once

#include <string>
#include <utility>
#include <vector>

enum class ShopItemTab { Gem, Gold, Pack, SpecialOffer, Equip };
enum class ShopEffect { AddGold, AddGem, RemoveAds, UnlockCostume, AddPowerUp, AddEquipment };

// What a chest of equipment holds.
struct EquipmentPack {
    // Rolled in turn until one succeeds; the last always does.
    struct Chance {
        int classNumber, percent = 100, outOf = 100;
    };

    std::vector<Chance> chances;
    int count = 1;

    // Any kind but 1 to kKindCount is one piece of that class.
    static EquipmentPack ofKind(int kind);
    static constexpr int kKindCount = 5;
};

class ShopItem {
public:
    enum Type { kOneTime = 1, kVideo = 2 };
    static constexpr int kEveryPlayer = -1;

    // In the current language, with the bonus of a special offer.
    std::string title() const;
    // Bought already, or a costume that the current character came by some other way.
    bool isOwned() const;
    bool hasEffect(ShopEffect effect) const;
    int getEffectValue(ShopEffect effect) const;
    // Grants everything, and says what in `message`.
    void applyEffects();

    size_t id = 0;
    int type = 0;
    ShopItemTab tab = ShopItemTab::Gem;
    std::string name, icon, message;
    int gem = 0, salePercent = 0, forPlayer = kEveryPlayer;
    bool bought = false;
    std::vector<std::pair<ShopEffect, int>> effects;

private:
    void applyEffect(ShopEffect effect, int value);
    void addEquipment(int packKind);
    float saleBonus(int gems) const { return static_cast<float>(gems) * static_cast<float>(salePercent) / 100; }
};
