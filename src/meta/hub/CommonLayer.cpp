/*
 * Sets up the frame of the hub and swaps the page inside it. Both the tab buttons and the balance
 * buttons are driven by kPageLinks, and every change of page passes through goScene, which keeps
 * marker_, the back button and infoNode in agreement with the page shown. The update methods write
 * the balances and badges and are used for the first filling as well.
 */
#include "meta/hub/CommonLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Random.h"
#include "engine/files/Settings.h"
#include "engine/render/Sprite.h"
#include "meta/allies/AllyLayer.h"
#include "meta/common/MenuWidgets.h"
#include "meta/equipment/InventoryLayer.h"
#include "meta/hub/MainLayer.h"
#include "meta/quests/QuestLayer.h"
#include "meta/rewards/DailyRewardLayer.h"
#include "meta/settings/SettingsLayer.h"
#include "meta/shop/ShopLayer.h"
#include "meta/skills/SkillLayer.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"

using namespace engine;

namespace {

// Wraps a page's constructor and its fixed arguments in a plain function, so that a constexpr
// table can hold it and two links can be compared by address.
template <class Page, auto... arguments>
Ref<BaseLayer> newPage() {
    return make<Page>(arguments...);
}

// Ties a button to the marker lit while its page is open and to the function making that page. The
// gem and gold buttons share the shop tab's marker.
struct PageLink {
    const char *button, *marker;
    Ref<BaseLayer> (*makePage)();
};

// The tabs come first, in the order of CommonLayerTab.
constexpr PageLink kPageLinks[]{
    {"goEquipButton", "goEquipSelected", newPage<InventoryLayer>},
    {"goSkillButton", "goSkillSelected", newPage<SkillLayer>},
    {"goAllyButton", "goAllySelected", newPage<AllyLayer>},
    {"goShopButton", "goShopSelected", newPage<ShopLayer, ShopItemTab::Gem, false>},
    {"goQuestButton", "goQuestSelected", newPage<QuestLayer>},
    {"buyGem", "goShopSelected", newPage<ShopLayer, ShopItemTab::Gem, false>},
    {"buyGold", "goShopSelected", newPage<ShopLayer, ShopItemTab::Gold, false>},
};

} // namespace

bool CommonLayer::init() {
    BaseLayer::init();
    lightBackdropTorches(*this);
    showPlayer();
    // The labels are looked up before the first update, since updateGemText and updateGoldText
    // write through these pointers.
    gemText_ = label("gemText");
    goldText_ = label("goldText");
    updateGemText(save().getInt(SaveKey::Gem));
    updateGoldText(save().getInt(SaveKey::Gold));
    showBadge("equipmentNote", settings::getInt(Commons::kNewEquipmentSetting, 0));
    updateSkillCount(save().getInt(SaveKey::SkillPoints));
    updateQuestCount();
    connectTabs();
    goScene(nullptr, make<MainLayer>());

    // Main has no link, hence the minus one: Equip is 1 and takes link 0, Quest is 5 and takes
    // link 4. The tab is opened through its button, so connectTabs has to come first.
    if (firstTab_ != CommonLayerTab::Main)
        widget(kPageLinks[static_cast<size_t>(firstTab_) - 1].button)->releaseUpEvent();
    else if (tutorial().isTutorialDone())
        after("showPopups", 0, showPopups);
    SoundUtils::playMusic(random::between(0, 1) == 0 ? "bgm01.mp3" : "bgm02.mp3", true);
    return true;
}

void CommonLayer::showPlayer() const {
    const int level = save().getInt(SaveKey::PlayerLevel);
    label("nameText")->setText(trNumbered("char_name_", save().currentCharacter + 1));
    showNumber(label("lvlText"), level);

    const Widget* frame = widget("lvl-bar");
    Sprite* bar = named(frame->parent()->add(make<Sprite>(imageFile("lvl-status.png"))), "lvl-status");
    bar->setAnchor(frame->anchor());
    bar->setPosition(frame->position());
    // At least 1, so that the division is defined. With 30 of 120 points the share is 0.25 and the
    // bar shows a quarter of its picture; the clamp keeps surplus points from stretching it past
    // its end.
    const float needed = static_cast<float>(std::max(1, Commons::expForNextLevel(level)));
    const float share = std::clamp(static_cast<float>(save().getInt(SaveKey::PlayerExp)) / needed, 0.0f, 1.0f);
    bar->setTextureRect({0, 0, share * bar->size().width * frame->scaleX(), bar->size().height});
}

void CommonLayer::updateGemText(int gems) {
    showNumber(gemText_, gems);
}

void CommonLayer::updateGoldText(int gold) {
    showNumber(goldText_, gold);
}

void CommonLayer::updateQuestCount() {
    showBadge("questNote", quests().claimableCount());
}

// A count of zero or less hides the badge. The number is kept 6 narrower than the badge.
void CommonLayer::showBadge(const char* name, int count) const {
    Widget* badge = widget(name);
    badge->setVisible(count > 0);
    Label* number = widgetIn<Label>(*badge, "count");
    number->setMaxWidth(badge->size().width - 6);
    showNumber(number, count);
}

void CommonLayer::connectTabs() {
    backButton->onClick([this] { goScene(nullptr, make<MainLayer>()); });
    widget("settingsButton")->onClick([] { layers().pushLayer(make<SettingsLayer>()); });
    for (const PageLink& link : kPageLinks) {
        widget(link.marker)->setVisible(false);
        // The link is captured by reference, which holds because kPageLinks lives as long as the
        // program. Opening the equipment page also clears its badge, both on screen and in the
        // settings, or it would return with the next hub.
        widget(link.button)->onClick([this, &link] {
            if (link.makePage == newPage<InventoryLayer> && widget("equipmentNote")->isVisible()) {
                showBadge("equipmentNote", 0);
                settings::set(Commons::kNewEquipmentSetting, 0);
            }
            goScene(widget(link.marker), link.makePage());
        });
    }
}

// The old page is removed before the new one is added, so sceneNode holds one page at a time. A
// null page changes nothing.
void CommonLayer::goScene(Node* marker, const Ref<BaseLayer>& page) {
    if (!page)
        return;
    widget("infoNode")->setVisible(!marker);
    backButton->setVisible(marker != nullptr);
    widget("sceneNode")->removeAllChildren();
    widget("sceneNode")->add(page);
    // The old marker is hidden before the new one is shown. Going from gems to gold keeps the same
    // marker, and in the other order it would end up hidden.
    if (marker_)
        marker_->setVisible(false);
    marker_ = marker;
    if (marker_)
        marker_->setVisible(true);
}

void CommonLayer::showPopups() {
    static bool hasHadItsChance = false;
    // The exchange stands first so that the one chance per run is used up even when no daily
    // reward is due. The flag is static and so shared by every hub made in this run.
    if (std::exchange(hasHadItsChance, true) || !Commons::checkDailyReward())
        return;
    ShopLayer::showPopup(ShopItemTab::SpecialOffer);
    // Pushed last, so that the daily reward lies on top.
    layers().pushLayer(make<DailyRewardLayer>());
}
