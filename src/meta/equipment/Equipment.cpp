/*
 * Works on the player's pieces as three lists from the save: ids, levels, and the inventory
 * positions that are worn. The constructor loads and tidies them, and later changes are written
 * back at once. A piece is known by its position, so a sale has to renumber the worn list. Names,
 * stats and prices are worked out from the table row and the level.
 */
#include "meta/equipment/Equipment.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"

#include <algorithm>

const Config& Piece::row() const {
    return configRow(ConfigType::Equipments, id);
}

engine::Color Piece::color() const {
    return Commons::getClassColor(classNumber());
}

std::string Piece::title() const {
    return nameWithClass(tr(row().getString("name")), classNumber());
}

int Piece::stat(const std::string& key) const {
    return Commons::levelledValue(row().getInt(key), row().getInt("levelIncrease"), level);
}

std::string Piece::gainText(const std::string& key) const {
    // Compares with a temporary copy one level up, so the gain follows the same formula as the
    // stat itself.
    return "+" + std::to_string(Piece{index, id, level + 1}.stat(key) - stat(key));
}

int Piece::sellingPrice() const {
    return Commons::goldSellFormula(row().getInt("goldUpgrade"), row().getInt("levelIncrease"), level);
}

Equipment::Equipment()
    : ids_(save().getIntVec(SaveKey::EquipmentIds)), levels_(save().getIntVec(SaveKey::EquipmentLevels)) {
    // Gives each id a level: three ids with levels {4} become {4, 1, 1}, and surplus levels are
    // cut.
    levels_.resize(ids_.size(), 1);
    // Drops positions out of range and repeats, keeping the order. With three pieces, {2, 2, 5}
    // becomes {2}. sell() relies on this when it uses worn positions as indexes.
    for (const int index : save().getIntVec(SaveKey::EquippedItems))
        if (index >= 0 && index < std::ssize(ids_) && !isWorn(index))
            worn_.push_back(index);
}

std::optional<Piece> Equipment::piece(int index) const {
    // The id must also have a row in the table, since row() looks it up unchecked.
    if (index < 0 || index >= std::ssize(ids_) || ids_[index] < 0 ||
        ids_[index] >= std::ssize(configRows(ConfigType::Equipments)))
        return std::nullopt;
    return Piece{index, ids_[index], levels_[index]};
}

std::vector<Piece> Equipment::pieces() const {
    std::vector<Piece> known;
    for (int index = 0; index < std::ssize(ids_); ++index)
        if (const std::optional<Piece> found = piece(index))
            known.push_back(*found);
    return known;
}

bool Equipment::isWorn(int index) const {
    return std::ranges::find(worn_, index) != worn_.end();
}

// Expects a valid position and a free slot; neither is tested here.
void Equipment::wear(int index) {
    if (isWorn(index))
        return;
    worn_.push_back(index);
    save().setIntVec(SaveKey::EquippedItems, worn_);
}

void Equipment::takeOff(int index) {
    // Saves only if the piece was in fact worn.
    if (std::erase(worn_, index) > 0)
        save().setIntVec(SaveKey::EquippedItems, worn_);
}

void Equipment::sell(const std::function<bool(const Piece&)>& isForSale, WornOrder order) {
    // newIndex maps old positions to new ones, with -1 for sold. Selling the middle of three gives
    // {0, -1, 1}, so a worn list of {2, 1} becomes {1}.
    std::vector<int> ids, levels, worn, newIndex(ids_.size(), -1);
    long long gold = 0;
    for (int index = 0; index < std::ssize(ids_); ++index) {
        // Pieces with an unknown id are never put to the test, so they stay in the save.
        if (const std::optional<Piece> found = piece(index); found && isForSale(*found)) {
            gold += found->sellingPrice();
            continue;
        }
        newIndex[index] = static_cast<int>(ids.size());
        ids.push_back(ids_[index]);
        levels.push_back(levels_[index]);
    }
    for (const int index : worn_)
        if (newIndex[index] >= 0)
            worn.push_back(newIndex[index]);
    if (order == WornOrder::AsInInventory)
        std::ranges::sort(worn);

    // Groups the three lists and the gold, which must change together: worn positions make sense
    // only with the id list they were counted in.
    const SaveManager::Transaction sale;
    save().setIntVec(SaveKey::EquipmentIds, ids_ = ids);
    save().setIntVec(SaveKey::EquipmentLevels, levels_ = levels);
    save().setIntVec(SaveKey::EquippedItems, worn_ = worn);
    // The sum is kept in a wider type and capped, so a large sale cannot overflow the int.
    Wallet::add(Currency::Gold, static_cast<int>(std::min<long long>(gold, INT_MAX)));
}
