/*
 * Builds a grid of ally cells and a column of stat rows once, then shows the selected ally's
 * figure, texts, stats and offers. Choosing a cell sets selected_ and redraws; upgrading,
 * unlocking and equipping call refresh afterwards, which reads levels and companion back from the
 * save. Cells, prices and saved levels share one ally index, and a level of 0 means locked.
 * Widgets inside cells and rows are found again by name, so the names given while building must
 * match those used when refreshing.
 */
#include "meta/allies/AllyLayer.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "meta/quests/QuestManager.h"
#include "services/AppUtils.h"

using namespace engine;

namespace {

// Indexed by stat, so the order has to follow the first kGrowingStatCount names of kStatNames.
constexpr std::array allyUpgradeKeys{"allyUpHp", "allyUpAtk", "allyUpDef"};
// In gems, by ally index. The number of prices also decides how many cells init builds.
constexpr std::array allyUnlockPrices{50, 60, 70, 100, 120, 140, 160, 180, 200};
constexpr int kStarGiftAllies = 5; // the first ones are also given for stars, one a zone; the rest by the calendar
constexpr int kUpgradeGoldPerLevel = 1000;

constexpr float kFrameScale = 0.8f;
constexpr Color kLockedTile{100, 100, 100};
constexpr Vec2 kFigureAt{280, -540};

int levelOf(int index) {
    return save().getIntAt(SaveKey::AllyLevels, index);
}

const std::string& kindName(int index) {
    return Commons::getAllyName(allyTypeOf(index));
}

// Names the first positive bonus, attack before HP; if neither is positive, defence is shown
// whatever its value.
std::string passiveText(const Config& ally) {
    for (const auto& [key, stat] : {std::pair{"passiveAtk", "ATK"}, {"passiveHp", "HP"}})
        if (ally.getInt(key) > 0)
            return trf("ally_passive", ally.getInt(key), stat);
    return trf("ally_passive", ally.getInt("passiveDef"), "DEF");
}

} // namespace

bool AllyLayer::init() {
    BaseLayer::init();
    for (int index = 0; index < std::ssize(allyUnlockPrices); ++index)
        addCell(index);
    for (size_t i = 0; i < kStatNames.size(); ++i)
        addStatsItem(i);
    connectStorySwitch(*this, widget("storyText"), widget("statsNode"));
    widget("upgradeButton")->onClick([this] { upgrade(); });
    widget("equipButton")->onClick([this] { takeIntoBattle(selected_); });
    widget("unequipButton")->onClick([this] { takeIntoBattle(kNoAlly); });
    widget("unlockButton")->onClick([this] { unlock(); });
    // Comes last, as it fills the cells and rows built above. A negative saved index opens the
    // page on ally 0, and selected_ starts at -1, so this first call is not taken for a repeat.
    onItemSelected(std::max(0, save().getInt(SaveKey::SelectedAlly)));
    return true;
}

void AllyLayer::addCell(int index) {
    Node& cell = *cells_.emplace_back(addGroup(*widget("allyTableNode")));
    named(addTile(cell, {88, 88}, kLockedTile), "avatarFrame");
    BaseButton* frame = named(addButton(cell, "equip-frame", {}), "ally" + std::to_string(index));
    frame->setScale(kFrameScale);
    frame->setPressZoom(0);
    frame->onClick([this, index] { onItemSelected(index); });
    // Read after the scaling above, since the size on the page sets the spacing of the grid.
    const auto [width, height] = frame->bounds().size();
    const int column = index % kAllyTypeCount, row = index / kAllyTypeCount;
    cell.setPosition({(width + 30) * static_cast<float>(column) + 70, 345 - (height + 20) * static_cast<float>(row)});

    // A button, because a disabled one greys out.
    BaseButton* portrait = named(addButton(cell, "ic-" + kindName(index), {0, 5 - height / 2}), "portrait");
    portrait->setAnchor(anchor::kBottom);
    // Leaves presses to the frame behind it, whose click selects the ally.
    portrait->setTouchable(false);
    named(addIcon(cell, "ally-frame-selected"), "selected");
    named(addIcon(cell, "ic-used", {}, 0.8f), "used");
}

void AllyLayer::addStatsItem(size_t statIndex) {
    Node& row = *statRows_.emplace_back(
        addGroup(*widget("statsInfoNode"), {0, -kStatRowPitch * static_cast<float>(statIndex)}));
    addIcon(row, std::string("ic-") + kStatNames[statIndex], {30, 0});
    named(addLeftLabel(row, "", 24, {60, 0}, palette::kPaleGold, 62), "statsText");
    // The remaining stats don't grow, so they get no baseText or lvlUpText; showStats skips those
    // labels by the same test.
    if (statIndex >= kGrowingStatCount)
        return;
    addLabel(row, "(", 24, {130, 0}, palette::kPaleGold);
    named(addLeftLabel(row, "", 24, {140, 0}, palette::kPaleGold), "baseText");
    named(addLeftLabel(row, "", 24, {210, 0}, palette::kGain, 64), "lvlUpText");
    addRightLabel(row, "x lvl", 24, {330, 0}, palette::kGain);
    addLabel(row, ")", 24, {340, 0}, palette::kPaleGold);
}

void AllyLayer::onItemSelected(int index) {
    if (index == selected_)
        return;
    selected_ = index;
    showFigure(*widget("parentNode"), "allyNode", kindName(index), 0, kFigureAt);
    const int kindNumber = static_cast<int>(allyTypeOf(index)) + 1;
    label("nameText")->setText(nameWithClass(trNumbered("ally_name_", kindNumber), allyClassOf(index)));
    label("nameText")->setTextColor(Commons::getClassColor(allyClassOf(index)));
    label("storyText")->setText(trNumbered("ally_desc_", kindNumber));
    label("passiveText")->setText(passiveText(configRow(ConfigType::AllyBases, index)));
    refresh();
}

// A locked ally shows its level 1 stats, while the offers get the true 0 and so show the unlock
// button.
void AllyLayer::refresh() const {
    refreshCells();
    showStats(std::max(1, levelOf(selected_)));
    showOffers(levelOf(selected_));
}

void AllyLayer::refreshCells() const {
    const int companion = save().getInt(SaveKey::SelectedAlly);
    for (int index = 0; index < std::ssize(cells_); ++index) {
        const Node& cell = *cells_[index];
        const bool isUnlocked = levelOf(index) > 0;
        widgetIn(cell, "avatarFrame")->setColor(isUnlocked ? Commons::getClassColor(allyClassOf(index)) : kLockedTile);
        widgetIn(cell, "portrait")->setEnabled(isUnlocked);
        widgetIn(cell, "selected")->setVisible(index == selected_);
        widgetIn(cell, "used")->setVisible(index == companion);
    }
}

void AllyLayer::showStats(int level) const {
    for (size_t i = 0; i < kStatNames.size(); ++i) {
        const Node& row = *statRows_[i];
        const int base = configRow(ConfigType::AllyBases, selected_).getInt(kStatNames[i]);
        // A percentage of the base gained per level: base 200 with growth 5 is shown as +10, from
        // 5 * 200 / 100.
        const int growth = i < kGrowingStatCount ? commonsConfig().getInt(allyUpgradeKeys[i]) : 0;
        showNumber(widgetIn<Label>(row, "statsText"), Commons::levelledValue(base, growth, level));
        if (i >= kGrowingStatCount)
            continue;
        showNumber(widgetIn<Label>(row, "baseText"), base);
        widgetIn<Label>(row, "lvlUpText")
            ->setText("+" + std::to_string(Commons::rounded(static_cast<float>(growth * base) / 100)));
    }
}

// Exactly one of the unlock, equip and unequip buttons is visible. The texts are set even while
// hidden. An upgrade from level 7 costs 7 * 1000 = 7000 gold.
void AllyLayer::showOffers(int level) const {
    const bool isLocked = level < 1, isCompanion = selected_ == save().getInt(SaveKey::SelectedAlly);
    widget("unlockText")->setVisible(isLocked);
    widget("unlockButton")->setVisible(isLocked);
    widget("levelText")->setVisible(!isLocked);
    widget("upgradeButton")->setVisible(!isLocked && level < kMaxLevel);
    widget("equipButton")->setVisible(!isLocked && !isCompanion);
    widget("unequipButton")->setVisible(!isLocked && isCompanion);

    label("unlockText")
        ->setText(selected_ < kStarGiftAllies ? trf("unlock_ally_in_stage", selected_ + 1)
                                              : tr("unlock_ally_in_daily"));
    widgetIn<Label>(*widget("unlockButton"), "text")
        ->setText(formatText("%d %s", {allyUnlockPrices[selected_], tr("unlock")}));
    label("levelText")->setText(formatText("%s %d/%d", {tr("level"), level, kMaxLevel}));
    label("upgradeText")->setText(formatText("%d %s", {level * kUpgradeGoldPerLevel, tr("upgrade")}));
}

// Takes the level and cost before paying, because train raises the saved level and the cost is
// reported afterwards. The level isn't tested here: showOffers hides the button for a locked ally
// and at kMaxLevel.
void AllyLayer::upgrade() const {
    const int level = levelOf(selected_), cost = level * kUpgradeGoldPerLevel;
    const auto train = [&] {
        save().setIntAt(SaveKey::AllyLevels, selected_, level + 1);
        quests().updateQuestAndBadge(QuestItemType::SpendGold, cost);
    };
    if (!Wallet::pay(Currency::Gold, cost, train))
        return;
    refresh();
    AppUtils::Analytics::spendVirtualCurrency(
        formatText("upgrade_ally_%s_class_%d)", {kindName(selected_), allyClassOf(selected_)}), "gold", cost);
}

// The reward claim is handed to pay as its purchase step, and a refused payment ends the method
// before any redraw or logging.
void AllyLayer::unlock() const {
    const int price = allyUnlockPrices[selected_];
    if (!Wallet::pay(Currency::Gem, price,
                     [this] { Commons::claimDailyReward(DailyRewardType::AllyUnlocked, selected_); }))
        return;
    refresh();
    const std::string ally = formatText("%s (class %d)", {kindName(selected_), allyClassOf(selected_)});
    AppUtils::Analytics::spendVirtualCurrency("unlock_ally_" + ally, "gem", price);
    // The balance is read after paying, so it is what the player has left.
    AppUtils::logEvent(
        "buy_ally",
        {AppUtils::Analytics::playerStage(), {"player_gem", Wallet::balance(Currency::Gem)}, {"ally_brought", ally}});
}

// Passing kNoAlly leaves the player without a companion; refresh then swaps the equip and unequip
// buttons.
void AllyLayer::takeIntoBattle(int index) const {
    save().setInt(SaveKey::SelectedAlly, index);
    refresh();
}
