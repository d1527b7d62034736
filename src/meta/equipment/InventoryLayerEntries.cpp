/*
 * Builds the entries of both equipment lists. showWorn refills the left list from wornOrder_ and
 * closes it with an offer for one more slot while a price is left. addStoreItem makes one cell of
 * the right-hand grid. Entries and cells carry the inventory index as their tag, and taps lead
 * back to openDetails, upgradeEquipment or buySlot.
 */
#include "meta/equipment/InventoryLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"

using namespace engine;

namespace {

constexpr int kFreeSlots = 3;
constexpr std::array equipSlotPrices{50, 100, 200, 400, 600, 800, 1000};

constexpr Size kWornEntrySize{420, 155}, kSmallButtonSize{120, 50};
constexpr Vec2 kPictureAt{60, 50};
constexpr float kCellWidth = 130;
constexpr Vec2 kCellMiddle{75, -65};
// Where the tutorial's copy of the first store button is put, in the coordinates of parentNode. It
// is not computed from the list, so it has to be changed together with the list's place.
constexpr Vec2 kFirstCellInPage{515, -220};
constexpr uint8_t kWornShade = 200;

// The tag is the piece's inventory index, or -1 for the slot offer, which belongs to no piece.
Widget& addWornEntry(ListView& list, int tag) {
    Widget* entry = addEntry(list, kWornEntrySize);
    entry->setTag(tag);
    addIcon(*entry, "equipped-item", {0, 75})->setAnchor(anchor::kLeft);
    return *entry;
}

void addStatRows(Node& entry, const Piece& piece) {
    // The first row lies at {140, 75} and each further one 25 lower. The value stands 20 to the
    // right of the icon's position and the gain 80; at MAX_LEVEL there is no next level, so the
    // gain is left out.
    Vec2 at = kPictureAt + Vec2{80, 25};
    for (size_t i = 0; i < kGrowingStatCount; ++i, at.y -= 25) {
        const std::string stat = kStatNames[i];
        addIcon(entry, "ic-" + stat, at, 0.6f);
        named(addLeftLabel(entry, std::to_string(piece.stat(stat)), 18, at + Vec2{20, 0}, palette::kPaleGold),
              stat + "Text");
        if (piece.level < InventoryLayer::MAX_LEVEL)
            named(addLeftLabel(entry, piece.gainText(stat), 18, at + Vec2{80, 0}, palette::kGain), stat + "AddedText");
    }
}

// Gives the label that shows the price.
Label* addPrice(Node& button, const char* icon, int price, float size, Color color) {
    // The icon is centred at 26 and the number starts at 46; limited to 66 it ends by 112, inside
    // the button's 120.
    addIcon(button, icon, {26, kSmallButtonSize.height / 2}, 0.4f);
    return addLeftLabel(button, std::to_string(price), size, {46, kSmallButtonSize.height / 2}, color, 66);
}

} // namespace

void InventoryLayer::showWorn(const Equipment& equipment) {
    const int slots = save().getInt(SaveKey::EquipmentSlots);
    label("equippedText")->setText(trf("key_equipped_slot", equipment.wornCount(), slots));
    // Clearing the list would lose the player's place in it, so the offset is kept and put back
    // once the entries exist again.
    const float scrolled = wornList_->scrollOffset();
    wornList_->clearEntries();
    for (const int index : wornOrder_)
        if (const std::optional<Piece> piece = equipment.piece(index))
            addEquippedItem(*piece);
    // With 3 slots the next costs 50, with 4 it costs 100, with 9 it costs 1000, and with 10 the
    // prices are used up and no offer is added. Fewer than 3 slots would give a negative
    // difference, which becomes a huge size_t and also ends the offers.
    if (const size_t bought = slots - kFreeSlots; bought < equipSlotPrices.size())
        addMoreSlotItem(slots, equipSlotPrices[bought]);
    wornList_->setScrollOffset(scrolled);
}

void InventoryLayer::addEquippedItem(const Piece& piece) {
    Widget& entry = addWornEntry(*wornList_, piece.index);
    addTile(entry, {76, 76}, piece.color(), kPictureAt);
    BaseButton* frame = named(addButton(entry, "equip-frame", kPictureAt), "detailsButton");
    frame->setSize({82, 82});
    frame->setPressZoom(0);
    // The index is copied because piece is a reference that need not outlive this call.
    frame->onClick([this, index = piece.index] { openDetails(index); });
    addIcon(entry, piece.icon(), kPictureAt, 0.5f);
    addLeftLabel(entry, piece.title(), 22, {10, 120}, piece.color(), 295);
    named(addRightLabel(entry, trf("key_player_lvl", piece.level), 22, {410, 120}, palette::kPaleGold, 95), "lvlText");
    addStatRows(entry, piece);
    if (piece.level >= MAX_LEVEL)
        return;

    BaseButton* upgrade = named(addSizedButton(entry, "btn-red", kSmallButtonSize, {400, 10}, ""), "upgradeButton");
    upgrade->setAnchor(anchor::kBottomRight);
    // At 65 the word stands above the button, which is 50 high, and leaves the inside to the
    // price.
    addLabel(*upgrade, tr("upgrade"), 18, {kSmallButtonSize.width / 2, 65}, palette::kPaleGold)
        ->setMaxWidth(kSmallButtonSize.width);
    named(addPrice(*upgrade, "ic-gold", piece.upgradeCost(), 20, palette::kGold), "goldText");
    // The button keeps a copy of the piece with its present level. After a paid upgrade
    // refreshEquipment rebuilds the list, so the next button carries the new level and price.
    upgrade->onClick([this, piece] {
        if (upgradeEquipment(piece))
            refreshEquipment(piece.index);
    });
}

void InventoryLayer::addMoreSlotItem(int slots, int price) {
    Widget& entry = addWornEntry(*wornList_, -1);
    addLabel(entry, trf("key_equip_slot_info", slots), 24, {210, 120}, palette::kPaleGold)->setMaxWidth(395);
    addRightLabel(entry, tr("key_buy_more_slot"), 24, {265, 55}, palette::kPaleGold, 250);
    BaseButton* buy = named(addSizedButton(entry, "btn-black", kSmallButtonSize, {400, 55}, ""), "buySlotButton");
    buy->setAnchor(anchor::kRight);
    addPrice(*buy, "ic-gem", price, 24, palette::kGem);
    buy->onClick([this, price] { buySlot(price); });
}

void InventoryLayer::addStoreItem(Node& row, const Piece& piece, bool isWorn, bool isFirst) {
    const Ref<Widget> cell = make<Widget>();
    // The cell only claims width in the row. Its pictures hang below its origin, centred at
    // kCellMiddle, and tiles of 112 in cells of 130 leave gaps of 18.
    cell->setSize({kCellWidth, 0});
    // refreshEquipment finds the cell by this tag and the marks in it by the names "dark" and
    // "checked". Both marks are therefore made for unworn pieces too, only hidden.
    cell->setTag(piece.index);
    row.add(cell);

    const Size inside{112, 112};
    addTile(*cell, inside, piece.color(), kCellMiddle);
    addIcon(*cell, "equip-frame", kCellMiddle);
    BaseButton* button = named(addButton(*cell, piece.icon(), kCellMiddle), "piece" + std::to_string(piece.index));
    button->setScale(0.7f);
    button->setPressZoom(0);
    button->onClick([this, index = piece.index] { openDetails(index); });
    Image* dark = named(addTile(*cell, inside, kBlack, kCellMiddle), "dark");
    dark->setOpacity(kWornShade);
    dark->setVisible(isWorn);
    named(addIcon(*cell, "ic-check", kCellMiddle, 0.7f), "checked")->setVisible(isWorn);

    // The tutorial cannot point into a list, so it gets a copy that lies behind the panel.
    if (isFirst)
        named(widget("parentNode")->add(button->clone(), -1), "firstEquipmentButton")->setPosition(kFirstCellInPage);
}
