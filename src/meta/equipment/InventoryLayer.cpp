/*
 * Keeps two lists in step with the saved equipment: the worn pieces, ordered by wornOrder_, and a
 * grid of everything owned. Equipment is a picture of the save at one moment, so each method that
 * shows or sells makes a fresh one. refreshListViews rebuilds both lists and is needed whenever
 * inventory indices may have moved, as after a sale. refreshEquipment handles a change to one
 * piece and leaves the order of the others alone.
 */
#include "meta/equipment/InventoryLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/widgets/Row.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "meta/equipment/EquipLayer.h"
#include "meta/equipment/SellEquipLayer.h"
#include "meta/quests/QuestManager.h"
#include "services/AppUtils.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"

using namespace engine;

namespace {

constexpr float kWornListWidth = 420;
constexpr Size kStoreRowSize{830, 130};
// Six cells of kCellWidth, 130 each, take 780 of the row's 830.
constexpr size_t kPiecesInRow = 6;

} // namespace

// The page is a child of the hub and not on the stack, so it is searched for inside the top layer.
// While a popup is on top the result is normally null.
InventoryLayer* InventoryLayer::onTop() {
    const BaseLayer* top = layers().getTopLayer();
    return top ? top->find<InventoryLayer>("Inventory") : nullptr;
}

bool InventoryLayer::upgradeEquipment(const Piece& piece) {
    const auto forge = [&] {
        // The levels may be saved for fewer pieces than there are ids. The gap is filled with
        // level 1, so 5 ids with 3 levels gain two ones before the new level is written.
        std::vector<int> levels = save().getIntVec(SaveKey::EquipmentLevels);
        levels.resize(save().getIntVec(SaveKey::EquipmentIds).size(), 1);
        levels.at(piece.index) = piece.level + 1;
        save().setIntVec(SaveKey::EquipmentLevels, levels);
        quests().updateQuestAndBadge(QuestItemType::SpendGold, piece.upgradeCost());
    };
    if (!Wallet::pay(Currency::Gold, piece.upgradeCost(), forge))
        return false;
    AppUtils::logEvent("upgrade_equipment", {AppUtils::Analytics::playerStage(), {"equipment_id", piece.id}});
    return true;
}

// The dialog may answer long after this returns, so the predicate is moved into its callback, and
// the Equipment to sell from is made only then. The popup has to be popped before onTop() is
// asked, or the popup itself would be searched instead of the hub.
void InventoryLayer::offerSale(int price, std::function<bool(const Piece&)> isForSale, Equipment::WornOrder order) {
    DialogLayer::show(trf("sell_equipment_ask", price), [isForSale = std::move(isForSale), order] {
        Equipment().sell(isForSale, order);
        layers().popLayer();
        if (InventoryLayer* inventory = onTop())
            inventory->refreshListViews();
    });
}

bool InventoryLayer::init() {
    BaseLayer::init();
    widget("sellMoreButton")->onClick([] { layers().pushLayer(SellEquipLayer::create()); });
    const float height = widget("bg-left")->bounds().height - 110;
    const auto addListOver = [&](const char* panel, float width) {
        return addList(*widget("parentNode"), ListView::Axis::Vertical, {width, height}, anchor::kTopLeft,
                       widget(panel)->position() - Vec2{0, 80});
    };
    wornList_ = named(addListOver("bg-left", kWornListWidth), "lvEquipped");
    storeList_ = named(addListOver("bg-right", kStoreRowSize.width), "lvStore");
    refreshListViews();
    return true;
}

// selected_ is -1 until a piece's details have been opened. After that, entering the page again
// brings that piece up to date, as it may have been worn, taken off or upgraded meanwhile.
void InventoryLayer::onEnter() {
    BaseLayer::onEnter();
    if (selected_ >= 0)
        refreshEquipment(selected_);
}

void InventoryLayer::refreshListViews() {
    const Equipment equipment;
    std::vector<Piece> pieces = equipment.pieces();
    // Highest class first; equal classes keep their inventory order. Pieces 0, 1, 2 of classes 2,
    // 3, 2 are shown as 1, 0, 2, and the worn list starts in the same order.
    std::ranges::stable_sort(pieces, std::greater{}, &Piece::classNumber);

    selected_ = -1;
    wornOrder_.clear();
    storeList_->clearEntries();
    Row* row = nullptr;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A new row starts at 0, 6, 12 and so on, so 13 pieces make three rows. The first pass
        // always makes one, so row is set before it is used.
        if (i % kPiecesInRow == 0)
            row = storeList_->addEntry(make<Row>(kStoreRowSize));
        const bool isWorn = equipment.isWorn(pieces[i].index);
        addStoreItem(*row, pieces[i], isWorn, i == 0 && tutorial().currentStep == TutorialStep::Step7);
        if (isWorn)
            wornOrder_.push_back(pieces[i].index);
    }
    widget("emptyText")->setVisible(pieces.empty());
    showWorn(equipment);
}

void InventoryLayer::refreshEquipment(int index) {
    const Equipment equipment;
    if (!equipment.piece(index))
        return;
    // A piece just put on goes to the bottom of the worn list, one taken off leaves it, and an
    // upgraded one keeps its place. The store cells show no level, so only their worn marks need
    // switching.
    const bool isWorn = equipment.isWorn(index);
    if (!isWorn)
        std::erase(wornOrder_, index);
    else if (std::ranges::find(wornOrder_, index) == wornOrder_.end())
        wornOrder_.push_back(index);
    showWorn(equipment);
    for (const Widget* row : storeList_->entries())
        if (const Node* cell = row->childWithTag(index))
            for (const char* mark : {"dark", "checked"})
                widgetIn(*cell, mark)->setVisible(isWorn);
}

void InventoryLayer::openDetails(int index) {
    selected_ = index;
    layers().pushLayer(EquipLayer::create(index));
}

// The slot is added in the callback of the payment; when pay refuses, nothing is redrawn or
// logged.
void InventoryLayer::buySlot(int price) {
    if (!Wallet::pay(Currency::Gem, price, [] { save().changeInt(SaveKey::EquipmentSlots, 1); }))
        return;
    showWorn(Equipment());
    AppUtils::logEvent("buy_equipment_slot",
                       {AppUtils::Analytics::playerStage(), {"slot_id", save().getInt(SaveKey::EquipmentSlots)}});
}
