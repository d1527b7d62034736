/*
 * Runs the costume carousel of the hero on show. The entries are built once and refilled for each
 * hero, then the carousel is sent to the costume that hero wears. Where it comes to rest decides
 * costume_, which in turn sets the figure's skin, the price and which button is offered. Wearing
 * and buying write to the save first and then redraw the marks from it.
 */
#include "meta/characters/SelectCharacterLayer.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/skeleton/Skeleton.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kEntryWidth = 160;
constexpr float kSideScale = 0.7f; // of a costume that is not in the middle

} // namespace

void SelectCharacterLayer::initCostumes(Node& parent) {
    costumeList_ =
        named(addList(parent, ListView::Axis::Horizontal, {400, 500}, anchor::kCenter, {1060, -300}), "lvCostumes");
    // Snapping brings the list to rest on an entry, so middleEntry() names one costume when the
    // scroll settles.
    costumeList_->setSnapping(true);
    for (int i = 0; i < kCostumeCount; ++i)
        addCostumeItem();
    // costume_ changes only on settling. Until then the buttons are disabled, or a tap in
    // mid-scroll would act on the costume left behind.
    costumeList_->onScroll([this](ListView::ScrollEvent event) {
        const bool isSettled = event == ListView::ScrollEvent::Settled;
        widget("changeButton")->setEnabled(isSettled);
        widget("gemUnlockCosButton")->setEnabled(isSettled);
        if (isSettled)
            onCostumeSelected(static_cast<int>(costumeList_->middleEntry()));
    });
    everyFrame("growMiddleCostume", [this](float) { growMiddleCostume(); });

    widget("changeButton")->onClick([this] {
        // The worn costume is stored per hero, at the hero's index. costume_ itself stays the
        // same, so only the marks and buttons need redrawing.
        save().setIntAt(SaveKey::SelectedCostumes, character_, costume_);
        showCostumeOwnership();
    });
    widget("gemUnlockCosButton")->onClick([this] { buyCostume(); });
}

void SelectCharacterLayer::addCostumeItem() {
    // Read before the entry is added, so the count equals the new entry's own index: 0 for the
    // first, 1 for the second.
    const size_t index = costumeList_->entries().size();
    Widget* entry =
        named(addEntry(*costumeList_, {kEntryWidth, costumeList_->size().height}), "costume" + std::to_string(index));
    entry->setTouchable(true);
    entry->onClick([this, index] { costumeList_->scrollToEntry(index); });
    // The picture, name and marks sit in a card of their own, so growing it leaves the entry's
    // size, and with it the spacing of the list, unchanged.
    Node& card = *named(addGroup(*entry, entry->size().center()), "card");
    card.setScale(kSideScale);
    addIcon(card, "costume-frame");
    named(addLabel(card, "", 20, {0, 205}, palette::kParchment), "name")->setMaxWidth(210);
    named(addIcon(card, ""), "picture");
    named(addIcon(card, "ic-locked", {0, -165}), "locked")->setColor(palette::kLock);
    named(addIcon(card, "ic-used", {0, -165}), "used");
}

void SelectCharacterLayer::growMiddleCostume() const {
    for (Widget* entry : costumeList_->entries()) {
        // The distance from the middle in entry widths. The list is 400 wide, so its middle is
        // 200: an entry at 232 is 0.2 off and gets scale 0.8, while one at 280 is 0.5 off and
        // stops at kSideScale.
        const float offCentre = std::abs(entry->x() - costumeList_->size().width / 2) / kEntryWidth;
        entry->child("card")->setScale(std::max(kSideScale, 1 - offCentre));
        // The middle card covers part of its neighbours, and half a name reads badly.
        widgetIn(*entry, "name")->setVisible(offCentre < 0.5f);
        // The nearest card is drawn over its neighbours. Z is set only when it differs, since this
        // runs every frame.
        if (const int z = offCentre < 0.5f ? 1 : 0; z != entry->z())
            entry->setZ(z);
    }
}

void SelectCharacterLayer::showCostumes() {
    for (int i = 0; i < kCostumeCount; ++i) {
        const Widget& entry = *costumeList_->entries()[i];
        widgetIn<Label>(entry, "name")->setText(tr(costumeRow(character_, i).getString("name")));
        // Picture names count from 1, so costume 0 uses the one ending in "-1".
        widgetIn<Image>(entry, "picture")
            ->setFrame(sheetFrame(formatText("cos-%s-%d", {Commons::getPlayerName(type()), i + 1})));
    }
    // Until the carousel rests there is no costume, so that the last hero's buttons cannot act on this one.
    const int worn = save().getIntAt(SaveKey::SelectedCostumes, character_);
    // The exchange clears costume_ and yields its earlier value. If the last hero's costume was 2
    // and this one also wears 2, the carousel need not move, so the selection is made directly.
    // Clearing first matters: onCostumeSelected(2) would return early if costume_ were still 2,
    // leaving the old skin and price.
    if (std::exchange(costume_, kNone) == worn)
        return onCostumeSelected(worn);
    showCostumeOwnership();
    // When this scroll settles, the handler from initCostumes calls onCostumeSelected and the
    // buttons come back.
    after("scrollToCostume", 0, [this, worn] { costumeList_->scrollToEntry(worn); });
}

void SelectCharacterLayer::onCostumeSelected(int costume) {
    if (costume == costume_)
        return;
    // Must be set before the two calls at the end, as showCostumeOwnership picks the button from
    // it. Skins count from 1, so costume 0 wears "skin_1".
    costume_ = costume;
    if (auto* figure = find<Skeleton>("charNode"))
        figure->setSkin("skin_" + std::to_string(costume + 1));
    label("gemUnlockCosText")
        ->setText(formatText("%d %s", {costumeRow(character_, costume).getInt("gemUnlock"), tr("unlock")}));
    showCostumeOwnership();
    onStatsChanged();
}

void SelectCharacterLayer::showCostumeOwnership() const {
    const std::set<int> owned = save().getIntSet(SaveKey::OwnedCostumes);
    const int worn = save().getIntAt(SaveKey::SelectedCostumes, character_);
    for (int i = 0; i < kCostumeCount; ++i) {
        widgetIn(*costumeList_->entries()[i], "used")->setVisible(i == worn);
        widgetIn(*costumeList_->entries()[i], "locked")->setVisible(!owned.contains(i));
    }
    // Nothing is offered for a locked hero, a moving carousel or the costume already worn.
    // Otherwise ownership picks one of the two buttons, so they never show together.
    const bool isOnOffer = !isLocked_ && costume_ != kNone && costume_ != worn;
    widget("changeButton")->setVisible(isOnOffer && owned.contains(costume_));
    widget("gemUnlockCosButton")->setVisible(isOnOffer && !owned.contains(costume_));
}

// Needs a settled costume, which holds because the button is hidden while costume_ is kNone.
// Buying does not put the costume on: the redraw swaps the gem button for the change button.
void SelectCharacterLayer::buyCostume() {
    const int price = costumeRow(character_, costume_).getInt("gemUnlock");
    if (!Wallet::pay(Currency::Gem, price, [this] { save().addInt(SaveKey::OwnedCostumes, costume_); }))
        return;
    showBalances();
    showCostumeOwnership();
}
