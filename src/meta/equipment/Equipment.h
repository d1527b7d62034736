#pragma once

#include "data/Config.h"
#include "engine/core/Color.h"

#include <functional>
#include <optional>

// One owned piece of equipment.
struct Piece {
    int index; // in the inventory
    int id;    // its row of the "equipments" table
    int level;

    const Config& row() const;
    int classNumber() const { return row().getInt("class"); }
    const std::string& icon() const { return row().getString("icon"); }
    engine::Color color() const;
    std::string title() const; // translated, with its class

    int stat(const std::string& key) const;
    std::string gainText(const std::string& key) const; // of the next level
    int upgradeCost() const { return stat("goldUpgrade"); }
    int sellingPrice() const;
};

// What the player owns and wears, as saved when this was made; its changes are saved at once. A piece whose id the
// table lacks is never handed out, and never lost.
class Equipment {
public:
    enum class WornOrder { AsPutOn, AsInInventory };

    Equipment();

    std::optional<Piece> piece(int index) const;
    std::vector<Piece> pieces() const;
    bool isWorn(int index) const;
    int wornCount() const { return static_cast<int>(worn_.size()); }

    void wear(int index);
    void takeOff(int index);
    // Sells every piece that `isForSale` picks; later pieces move up, and stay worn.
    void sell(const std::function<bool(const Piece&)>& isForSale, WornOrder order);

private:
    std::vector<int> ids_, levels_, worn_;
};
