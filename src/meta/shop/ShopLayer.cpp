/*
 * Fills lists with item cards, either four tabs for the hub page or one tab for a popup. Both ways
 * go through `initTab`, which leaves out items meant for another hero and records its cards in
 * `cards_`. The special offer popup also runs a countdown, which disables those cards when the
 * time is up.
 */
#include "meta/shop/ShopLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Runtime.h"
#include "meta/common/MenuWidgets.h"
#include "meta/shop/ShopCard.h"
#include "meta/shop/ShopManager.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr float kListTop = 150, kListMargins = 230;
constexpr float kCardOverlap = 16; // of their empty margins, so that a fifth card peeps in and invites scrolling

struct PageTab {
    ShopItemTab tab;
    const char* button;
};
constexpr PageTab kPageTabs[]{{ShopItemTab::Gem, "gemTabButton"},
                              {ShopItemTab::Gold, "goldTabButton"},
                              {ShopItemTab::Pack, "packTabButton"},
                              {ShopItemTab::Equip, "equipTabButton"}};

} // namespace

void ShopLayer::showPopup(ShopItemTab tab) {
    layers().pushLayer(create(tab, true));
}

bool ShopLayer::init() {
    BaseLayer::init();
    isPopup_ ? initPopup() : initPage();
    return true;
}

void ShopLayer::initPage() {
    const Size window = windowSize();
    ListView* first = nullptr;
    for (const auto& [tab, button] : kPageTabs) {
        ListView* list = addList(*this, ListView::Axis::Horizontal, {window.width, window.height - kListMargins},
                                 anchor::kTop, {window.width / 2, window.height - kListTop});
        // Every tab is filled up front, so changing tabs later only switches between finished
        // lists.
        initTab(tab, *list);
        tabs_.add(widget<Button>(button), list);
        if (tab == firstTab_)
            first = list;
    }
    tabs_.select(first);
}

void ShopLayer::initPopup() {
    const Widget* panel = widget("bg-popup");
    initTab(firstTab_, *addList(*widget("parentNode"), ListView::Axis::Horizontal,
                                {panel->size().width - 60, panel->size().height}, anchor::kCenter,
                                panel->position() - Vec2{0, 60}));
    // Has to follow `initTab`: if the sale is already over, the countdown disables the cards at
    // once, and they must exist by then.
    if (firstTab_ == ShopItemTab::SpecialOffer)
        startSaleCountdown();
}

void ShopLayer::initTab(ShopItemTab tab, ListView& list) {
    int shown = 0;
    // The ids come as a sorted set, so the cards keep the order of the catalogue.
    for (const size_t id : shop().getItemIdsByTab(tab)) {
        const ShopItem& item = shop().getItemById(id);
        if (item.forPlayer != ShopItem::kEveryPlayer && item.forPlayer != save().currentCharacter)
            continue;
        cards_.push_back(list.addEntry(make<ShopCard>(item)));
        if (tab == ShopItemTab::Equip)
            cards_.back()->addDescription(getEquipmentDesc(shown));
        ++shown;
    }
    // In a list 1280 wide, three cards leave 320 spare, so 160 of padding centres them. Five cards
    // give -320, which means no padding and an overlap of 16 between cards.
    const float spareRoom = list.size().width - static_cast<float>(shown) * ShopCard::kSize.width;
    list.setPadding(std::max(0.0f, spareRoom / 2), 0);
    if (spareRoom < 0)
        list.setSpacing(-kCardOverlap);
}

void ShopLayer::startSaleCountdown() {
    Label* title = label("titleText");
    title->setText(tr("key_title_special_offer"));
    Label* countdown =
        named(addLabel(*title->parent(), "", 30, title->position() - Vec2{0, 50}, palette::kGold), "timeText");
    // The clock is read once, and from then on each tick of the timer takes off one second.
    saleSecondsLeft_ = ShopManager::specialOfferSecondsLeft();
    every("updateSaleTime", 1, [this, countdown] {
        --saleSecondsLeft_;
        showSaleTime(*countdown);
    });
    // Fills the label at once instead of after the first second. The timer is started before this
    // call so that a sale already over can cancel it.
    showSaleTime(*countdown);
}

void ShopLayer::showSaleTime(Label& text) {
    if (saleSecondsLeft_ > 0)
        return text.setText(trLabelled("end_in", clockText(saleSecondsLeft_)));
    // Reached at zero or below, so a popup opened after the sale shows the ended text straight
    // away. Cancelling the timer keeps this from being repeated each second.
    text.setText(tr("event_ended"));
    cancel("updateSaleTime");
    for (ShopCard* card : cards_)
        card->disable();
}

std::string ShopLayer::getEquipmentDesc(int position) {
    if (position >= EquipmentPack::kKindCount)
        return {};
    const EquipmentPack pack = EquipmentPack::ofKind(position + 1);
    // The set sorts the classes and drops repeats. Kind 3 rolls class 3 before class 2, yet its
    // text still runs from 2 to 5, with a line break before the first name and " ~ " before the
    // others.
    std::set<int> classes;
    for (const EquipmentPack::Chance& chance : pack.chances)
        classes.insert(chance.classNumber);
    std::string text = trf("shop_equipment_desc", pack.count);
    for (const int classNumber : classes)
        text += (classNumber == *classes.begin() ? "\n" : " ~ ") + trNumbered("class_name_", classNumber);
    return text;
}
