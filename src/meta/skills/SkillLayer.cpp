/*
 * Lists the hero's skills on one side and the details of the selected one on the other, and lets
 * the player buy skill points and spend them on levels. The index of a skill is its row in the
 * configuration, its place in the list and its slot in the saved levels, so these must stay in
 * step. `onItemSelected` does all the redrawing: clicks go through it, and so do `buyPoint` and
 * `upgrade` once they have changed the save.
 */
#include "meta/skills/SkillLayer.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "meta/quests/QuestManager.h"
#include "services/AppUtils.h"
#include "services/Utils.h"

using namespace engine;

namespace {

constexpr int kPointPrice = 10;
constexpr Size kItemSize{435, 150};

int levelOf(int skillIndex) {
    // A saved level below 1 counts as 1, so a skill not yet upgraded starts at level 1.
    return std::max(1, save().getIntAt(SaveKey::SkillLevels, skillIndex));
}

bool isUnlocked(const Config& skill) {
    return save().getInt(SaveKey::PlayerLevel) >= skill.getInt("lvlUnlock");
}

std::string levelText(int level) {
    return tr("level") + " " + std::to_string(level);
}

// The current hero's entry of one of a skill's lists; empty when it has none.
std::string heroEntry(const Config& skill, const std::string& key) {
    const std::vector<std::string>& entries = skill.getStringVec(key);
    // A list may be shorter than the number of heroes, so the index is checked before it is used.
    return save().currentCharacter < std::ssize(entries) ? entries[save().currentCharacter] : "";
}

// A move made of several buttons shows each of them. Gives the x at which they end.
float addSkillIcons(Node& item, const Config& skill) {
    std::string names = heroEntry(skill, "icons");
    // A hero without icons of its own borrows those of the first entry, so a skill shared by all
    // needs to list them once.
    if (names.empty() && !skill.getStringVec("icons").empty())
        names = skill.getStringVec("icons").front();
    const std::vector<std::string> icons = Utils::parseString(names, ',');
    const float y = kItemSize.height / 2, height = icons.size() == 1 ? 105 : 75;
    float x = 10;
    for (size_t i = 0; i < icons.size(); ++i) {
        // The dash joins icons in pairs: four of them read as A - B, then C - D, with no dash
        // between B and C.
        if (i % 2 == 1) {
            addLeftLabel(item, "-", 30, {x + 10, y}, kWhite);
            x += 30;
        }
        Image* icon = addIcon(item, icons[i], {x, y});
        icon->setAnchor(anchor::kLeft);
        // Brings each icon to the same height whatever its picture's size. The lower limit of 1
        // avoids a division by zero for an empty image.
        icon->setScale(height / std::max(1.0f, icon->size().height));
        // Read after scaling, so the next icon starts where this one ends on screen.
        x += icon->bounds().width;
    }
    return x;
}

platform::EventParameter playerCharacter() {
    return {"player_character", Commons::getPlayerName(save().currentPlayerType())};
}

} // namespace

bool SkillLayer::init() {
    BaseLayer::init();
    const Widget* area = widget("bg-left");
    skillList =
        named(addList(*widget("parentNode"), ListView::Axis::Vertical, {kItemSize.width, area->bounds().height - 50},
                      anchor::kTopLeft, area->position() - Vec2{0, 20}),
              "lvSkills");
    for (int i = 0; i < std::ssize(configRows(ConfigType::Skills)); ++i)
        addItem(i);
    showNumber(label("buyPointText"), kPointPrice);
    widget("buyPointButton")->onClick([this] { buyPoint(); });
    widget("upgradeButton")->onClick([this] { upgrade(); });
    // The layer is not running yet during `init`, so this first selection makes no tap sound.
    onItemSelected(0);
    return true;
}

void SkillLayer::addItem(int index) {
    const Config& skill = configRow(ConfigType::Skills, index);
    Widget& item = *addEntry(*skillList, kItemSize);
    item.setTag(index);
    item.setTouchable(true);
    item.onClick([this, index] {
        // The check for a repeated click sits here and not in `onItemSelected`, because the
        // purchase methods call that with the same index to refresh the screen.
        if (index != selectedIndex)
            onItemSelected(index);
    });
    addIcon(item, "skill-bar", kItemSize.center());
    named(addIcon(item, "skill-bar-active", kItemSize.center()), "selected")->setVisible(false);

    // A single icon 105 wide ends at 115, so the text starts at 135 and has 435 - 135 - 14 = 286
    // left.
    const float x = addSkillIcons(item, skill) + 20, room = kItemSize.width - x - 14;
    const bool isOpen = isUnlocked(skill);
    addLeftLabel(item, tr(heroEntry(skill, "titles")), 26, {x, 140}, isOpen ? palette::kPaleGold : palette::kWarning,
                 room)
        ->setAnchor(anchor::kTopLeft);
    // Only an unlocked skill gets a label named "levelText". `onItemSelected` relies on that name
    // to update the level and skips rows without it.
    if (isOpen)
        named(addLeftLabel(item, levelText(levelOf(index)), 22, {x, 55}, palette::kParchment, room), "levelText");
    else
        addLeftLabel(item, formatText("Lv.%d %s", {skill.getInt("lvlUnlock"), tr("required")}), 22, {x, 55},
                     palette::kWarning, room);
}

void SkillLayer::onItemSelected(int index) {
    const std::vector<Widget*>& items = skillList->entries();
    // Also covers an empty list, where even the first selection has nothing to show.
    if (index < 0 || index >= std::ssize(items))
        return;
    if (isRunning())
        SoundUtils::playSound(sfx::kTap);
    selectedIndex = index;
    for (const Widget* item : items)
        widgetIn(*item, "selected")->setVisible(item->tag() == index);

    const Config& skill = configRow(ConfigType::Skills, index);
    const int level = levelOf(index);
    if (Label* text = items[index]->child<Label>("levelText"))
        text->setText(levelText(level));
    label("skillTitleText")->setText(tr(heroEntry(skill, "titles")));
    label("skillDescText")->setText(tr(heroEntry(skill, "descs")));
    showNumbers(skill, level);
    showUpgrade(skill, level);
}

void SkillLayer::showNumbers(const Config& skill, int level) const {
    // Level 1 has the base value, and each further level adds one step: a base of 20 with a step
    // of 5 gives 30 at level 3.
    const auto damage = [&](int at) { return skill.getInt("damage") + skill.getInt("damageUp") * (at - 1); };
    const auto cooldown = [&](int at) {
        // Falls where damage rises: 8 seconds with a step of 0.5 come to 7 at level 3.
        return Commons::rounded(skill.getFloat("cooldown") - static_cast<float>(at - 1) * skill.getFloat("cooldownUp"));
    };
    const auto nowAndNext = [level](const std::string& key, const auto& valueAt) {
        // The top level has no next value to compare with, so it uses a separate text with one
        // number.
        return level >= kMaxLevel ? trf(key + "_maxed", valueAt(level)) : trf(key, valueAt(level), valueAt(level + 1));
    };
    label("damageText")->setText(nowAndNext("key_skill_damage", damage));
    label("cooldownText")
        ->setText(skill.getFloat("cooldown") == 0 ? tr("key_no_cooldown") : nowAndNext("key_skill_cooldown", cooldown));
}

void SkillLayer::showUpgrade(const Config& skill, int level) const {
    const int points = save().getInt(SaveKey::SkillPoints);
    showNumber(label("totalPointText"), points);
    label("totalPointText")->setTextColor(points > 0 ? palette::kPaleGold : palette::kWarning);

    // Points play no part here: without any, a skill that can rise keeps its button visible but
    // disabled. The notice takes the button's place only for a locked skill or one at the top
    // level.
    const bool canRise = isUnlocked(skill) && level < kMaxLevel;
    widget("upgradeButton")->setEnabled(points > 0);
    widget("upgradeButton")->setVisible(canRise);
    label("noticeText")->setVisible(!canRise);
    label("noticeText")
        ->setText(isUnlocked(skill) ? tr("key_notice_max_level")
                                    : trf("key_notice_require_level", skill.getInt("lvlUnlock")));
}

void SkillLayer::buyPoint() {
    // The point is granted inside the payment's callback. When `pay` gives false, neither the
    // screen nor the analytics are touched.
    if (!Wallet::pay(Currency::Gem, kPointPrice,
                     [] { Commons::updateSkilCount(save().changeInt(SaveKey::SkillPoints, 1)); }))
        return;
    onItemSelected(selectedIndex);
    AppUtils::Analytics::spendVirtualCurrency(
        "add_" + Commons::getPlayerName(save().currentPlayerType()) + "_skill_point", "gem", kPointPrice);
    AppUtils::logEvent("buy_skill_point", {AppUtils::Analytics::playerStage(), playerCharacter()});
}

// Tests neither the level nor the lock itself, but relies on `showUpgrade` to hide the button in
// those cases and to disable it without points.
void SkillLayer::upgrade() {
    const int points = std::max(0, save().getInt(SaveKey::SkillPoints) - 1);
    {
        // The new level, the spent point and the quest progress go into one transaction, so they
        // are kept together.
        const SaveManager::Transaction lesson;
        // Built on `levelOf` and not on the raw value, so a skill saved as 0 rises to 2, one above
        // the level shown.
        save().setIntAt(SaveKey::SkillLevels, selectedIndex, levelOf(selectedIndex) + 1);
        save().setInt(SaveKey::SkillPoints, points);
        quests().updateQuestAndBadge(QuestItemType::UpgradeSkills, 1);
    }
    Commons::updateSkilCount(points);
    // Redraws after the transaction, so the numbers and the button follow the new level and the
    // points left.
    onItemSelected(selectedIndex);
    // The reported skill number counts from 1, unlike the index used elsewhere here.
    AppUtils::logEvent("upgrade_skill",
                       {AppUtils::Analytics::playerStage(), playerCharacter(), {"skill_id", selectedIndex + 1}});
}
