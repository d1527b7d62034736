/*
 * Shows one piece of equipment and passes its actions on. The layer keeps its own copy of the
 * piece for the texts, while wearing and taking off go through a new Equipment, read from the save
 * at each tap. Upgrades and sales are left to InventoryLayer, and the texts are redrawn only after
 * an upgrade that succeeded.
 */
#include "meta/equipment/EquipLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/equipment/InventoryLayer.h"

using namespace engine;

Ref<EquipLayer> EquipLayer::create(int index) {
    const std::optional<Piece> piece = Equipment().piece(index);
    // piece() is empty for an index out of range or an id without a table row, so the layer can
    // rely on piece_ being real.
    return piece && InventoryLayer::onTop() ? make<EquipLayer>(*piece) : nullptr;
}

bool EquipLayer::init() {
    BaseLayer::init();
    label("nameText")->setText(piece_.title());
    label("nameText")->setTextColor(piece_.color());
    widget("avatarFrame")->setColor(piece_.color());
    widget<Image>("avatar")->setFrame(sheetFrame(piece_.icon()));
    const Equipment equipment;
    widget("equipButton")->setEnabled(equipment.wornCount() < save().getInt(SaveKey::EquipmentSlots));
    showWorn(equipment.isWorn(piece_.index));
    updateTexts();

    widget("equipButton")->onClick([this] {
        Equipment().wear(piece_.index);
        showWorn(true);
    });
    widget("unequipButton")->onClick([this] {
        Equipment().takeOff(piece_.index);
        showWorn(false);
    });
    widget("upgradeButton")->onClick([this] { upgrade(); });
    widget("sellButton")->onClick([this] { sell(); });
    return true;
}

void EquipLayer::updateTexts() const {
    // At the top level there is no next step: the gains are hidden, the button is disabled and its
    // cost gives way to a notice.
    const bool canRise = piece_.level < InventoryLayer::MAX_LEVEL;
    label("lvlText")->setText(trf("key_player_lvl", piece_.level));
    for (size_t i = 0; i < kGrowingStatCount; ++i) {
        const std::string stat = kStatNames[i];
        // The labels are found by stat key, as in "hpText" and "hpAddedText", so the layout's
        // names must follow kStatNames.
        showNumber(label(stat + "Text"), piece_.stat(stat));
        label(stat + "AddedText")->setText(piece_.gainText(stat));
        label(stat + "AddedText")->setVisible(canRise);
    }
    showNumber(label("sellText"), piece_.sellingPrice());
    widget("upgradeButton")->setEnabled(canRise);
    label("upgradeText")->setText(canRise ? std::to_string(piece_.upgradeCost()) : tr("key_notice_max_level"));
}

void EquipLayer::showWorn(bool isWorn) const {
    widget("unequipButton")->setVisible(isWorn);
    // A worn piece has to be taken off before it can be sold here.
    widget("sellButton")->setEnabled(!isWorn);
}

void EquipLayer::upgrade() {
    if (!InventoryLayer::upgradeEquipment(piece_))
        return;
    // Keeps this layer's copy in step with the upgrade, so the new stats, price and cost are
    // worked out from the right level.
    ++piece_.level;
    updateTexts();
}

void EquipLayer::sell() const {
    InventoryLayer::offerSale(
        piece_.sellingPrice(), [index = piece_.index](const Piece& piece) { return piece.index == index; },
        Equipment::WornOrder::AsPutOn);
}
