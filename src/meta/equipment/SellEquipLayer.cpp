/*
 * Lets the player tick classes and sells what they cover. Each toggle recomputes the total, which
 * decides whether the sell button works. selection() is the single rule for what goes, so the
 * price asked and the pieces sold follow the same ticks.
 */
#include "meta/equipment/SellEquipLayer.h"

#include "engine/widgets/CheckBox.h"
#include "meta/common/MenuWidgets.h"
#include "meta/equipment/InventoryLayer.h"

#include <climits>

using namespace engine;

bool SellEquipLayer::init() {
    BaseLayer::init();
    // Classes are numbered by the order of the children of classNode, the first being 1, so that
    // order has to match the "class" values of the pieces.
    int classNumber = 0;
    for (const Ref<Node>& entry : widget("classNode")->children()) {
        CheckBox* box =
            named(entry->add(make<CheckBox>(sheetFrame("brown-circle"), sheetFrame("ic-used"))), "checkBox");
        box->setPosition({-30, 15});
        box->setPictureScales(1 / 2.2f, 1 / 1.5f);
        box->setSize({52, 52}); // or neighbours would take each other's taps
        box->onToggle([this, number = ++classNumber](bool isTicked) { onClassToggled(number, isTicked); });
    }
    widget("sellButton")->setEnabled(false);
    widget("sellButton")->onClick([this] {
        InventoryLayer::offerSale(total(), selection(), Equipment::WornOrder::AsInInventory);
    });
    return true;
}

void SellEquipLayer::onClassToggled(int classNumber, bool isTicked) {
    SoundUtils::playSound(sfx::kTap);
    if (isTicked)
        selectedClasses_.insert(classNumber);
    else
        selectedClasses_.erase(classNumber);
    const int gold = total();
    widget("sellButton")->setEnabled(gold > 0);
    showNumber(label("sellText"), gold);
}

// The predicate holds its own copies of the ticks and of the equipment, so it stays valid while
// the dialog is open and after this layer is gone.
std::function<bool(const Piece&)> SellEquipLayer::selection() const {
    return [classes = selectedClasses_, equipment = Equipment()](const Piece& piece) {
        return classes.contains(piece.classNumber()) && !equipment.isWorn(piece.index);
    };
}

int SellEquipLayer::total() const {
    const auto isForSale = selection();
    // Summed in long long and capped at INT_MAX, so a large inventory cannot overflow the price.
    long long gold = 0;
    for (const Piece& piece : Equipment().pieces())
        gold += isForSale(piece) ? piece.sellingPrice() : 0;
    return static_cast<int>(std::min<long long>(gold, INT_MAX));
}
