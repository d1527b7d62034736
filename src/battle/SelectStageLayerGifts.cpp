/*
 * Offers the map page's star gifts and pays them out. addGifts builds the row of nodes, showGifts
 * fills it from the table for the current page and star count, a tap asks for confirmation, and
 * the confirmed grant calls showGifts again to redraw. addGifts has to run first, since showGifts
 * finds the nodes by name and by their place in the row. page_ picks both the table row and the
 * claim marks in the save, so the two must stay in step.
 */
#include "battle/SelectStageLayer.h"

#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "meta/common/Wallet.h"
#include "services/SoundUtils.h"
#include "ui/DialogLayer.h"

using namespace engine;

namespace {

// Gift i opens at (i + 1) * 10 stars, so a page's gifts open at 10, 20 and 30.
constexpr int kGiftsPerPage = 3, kStarsPerGift = 10;
constexpr Color kGemBacking{63, 33, 14};

struct Gift {
    DailyRewardType kind;
    int amount; // gems, an ally index or an equipment class
};

constexpr Gift gems(int count) {
    return {DailyRewardType::Gem, count};
}

constexpr Gift ally(int index) {
    return {DailyRewardType::AllyUnlocked, index};
}

constexpr Gift piece(int equipmentClass) {
    return {DailyRewardType::EquipmentUnlocked, equipmentClass};
}

// clang-format off
constexpr Gift stageGiftTable[][kGiftsPerPage]{
    {gems(10), ally(0), piece(2)},   {gems(10), ally(1), piece(2)},   {gems(10), ally(2), piece(3)},
    {gems(10), ally(3), piece(3)},   {gems(10), ally(4), piece(3)},   {gems(20), gems(50), piece(3)},
    {gems(20), gems(50), piece(3)},  {gems(20), gems(50), piece(4)},  {gems(20), gems(50), piece(4)},
    {gems(20), gems(50), piece(4)},  {gems(30), gems(100), piece(4)}, {gems(30), gems(100), piece(4)},
    {gems(30), gems(100), piece(5)}, {gems(30), gems(100), piece(5)}, {gems(30), gems(100), piece(5)}};
// clang-format on

struct GiftLook {
    std::string icon;
    float iconScale;
    Color backing;
    std::string description;
};

// The kind decides how the amount is read. Whatever is neither gems nor an ally is shown as
// equipment, so a new kind needs its own branch here.
GiftLook lookOf(const Gift& gift) {
    const int amount = gift.amount;
    if (gift.kind == DailyRewardType::Gem)
        return {"ic-gem", 0.4f, kGemBacking, Wallet::amountText(Currency::Gem, amount)};
    if (gift.kind == DailyRewardType::AllyUnlocked)
        return {"ic-" + Commons::getAllyName(allyTypeOf(amount)), 0.4f, Commons::getClassColor(allyClassOf(amount)),
                trf("ally_unlocked", trNumbered("ally_name_", amount % kAllyTypeCount + 1),
                    trNumbered("class_name_", allyClassOf(amount)))};
    // Here the amount is an equipment class, which picks both the backing colour and the class
    // name.
    return {"ic-mask", 0.6f, Commons::getClassColor(amount),
            trf("equipment_purchased", 1, trNumbered("class_name_", amount))};
}

} // namespace

void SelectStageLayer::addGifts() {
    // The gifts stand at the thirds of the bar, counted from the star: with a bar 300 wide they
    // are 100, 200 and 300 to its right.
    const float step = widget("lvl-bar")->size().width / kGiftsPerPage;
    Node* row = named(add(make<Node>()), "giftNode");
    row->setPosition(widget("ic-star")->position() + Vec2{step, 0});
    for (int i = 0; i < kGiftsPerPage; ++i) {
        Node* gift = row->add(make<Node>());
        gift->setX(step * static_cast<float>(i));
        addIcon(*gift, "ring", {}, 0.28f);
        named(addIcon(*gift, "white-circle"), "button")->onClick([this, i] { onGiftTapped(i); });
        // Stays without a picture until showGifts gives it a frame.
        named(addImage(*gift, {}), "icon");
        named(addIcon(*gift, "ic-used", {}, 0.6f), "used");
        addLabel(*gift, std::to_string((i + 1) * kStarsPerGift), 16, {-10, -40}, palette::kGold);
        addIcon(*gift, "ic-star", {15, -40}, 0.4f);
    }
}

void SelectStageLayer::showGifts() {
    for (int i = 0; i < kGiftsPerPage; ++i) {
        Node& gift = *child("giftNode")->children()[i];
        const GiftLook look = lookOf(stageGiftTable[page_][i]);
        // The claim marks of all pages lie in one flat list: gift 1 of page 2 is entry 2 * 3 + 1 =
        // 7. grantGiftReward must use the same formula.
        const bool isClaimed = save().getIntAt(SaveKey::StarGifts, page_ * kGiftsPerPage + i) == 1;
        auto* button = gift.child<Widget>("button");
        button->setEnabled(pageStars_ >= (i + 1) * kStarsPerGift);
        // A claimed gift stays enabled and merely stops taking taps.
        button->setTouchable(!isClaimed);
        button->setColor(look.backing);
        gift.child<Image>("icon")->setFrame(sheetFrame(look.icon));
        gift.child("icon")->setScale(look.iconScale);
        gift.child("used")->setVisible(isClaimed);
        // The same nodes are filled again after each claim, so the old pulse has to stop first.
        // Otherwise a claimed gift would go on pulsing, perhaps from a scale caught halfway.
        gift.stopAllActions();
        gift.setScale(1);
        if (button->isEnabled() && !isClaimed)
            gift.run(act::forever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1))));
    }
}

void SelectStageLayer::onGiftTapped(int gift) {
    SoundUtils::playSound(sfx::kPurchase);
    DialogLayer::show(trf("get_reward_ask", lookOf(stageGiftTable[page_][gift]).description),
                      [this, gift] { grantGiftReward(gift); });
}

void SelectStageLayer::grantGiftReward(int gift) {
    // Lives until the method returns, so the reward and its claim mark belong to one transaction.
    const SaveManager::Transaction claim;
    Commons::claimDailyReward(stageGiftTable[page_][gift].kind, stageGiftTable[page_][gift].amount);
    save().setIntAt(SaveKey::StarGifts, page_ * kGiftsPerPage + gift, 1);
    showGifts();
}
