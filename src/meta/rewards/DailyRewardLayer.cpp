/*
 * Builds the calendar of daily rewards and pays them. The saved day index decides which cells look
 * claimed, which one is highlighted and which day the button claims. A claim stores the time, the
 * next index and the reward together, then hands a dialog to replaceLayer instead of redrawing the
 * calendar.
 */
#include "meta/rewards/DailyRewardLayer.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/widgets/Row.h"
#include "meta/common/MenuWidgets.h"
#include "services/Calendar.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr int kDaysInRow = 6;
constexpr Size kListSize{830, 430};
constexpr float kCellSide = 120;
constexpr Color kClaimedColor{195, 195, 195};
// By DailyRewardType, for the types whose value is an amount.
constexpr std::array<Color, 9> dailyRewardColors{{{255, 192, 0},
                                                  {128, 252, 241},
                                                  {255, 192, 0},
                                                  {129, 254, 0},
                                                  {218, 11, 63},
                                                  {202, 173, 231},
                                                  {165, 182, 210},
                                                  {202, 173, 231},
                                                  {45, 116, 134}}};

DailyRewardType typeOf(const Config& reward) {
    return static_cast<DailyRewardType>(reward.getInt("type"));
}

// Takes the last id in the save as the newest; with no ids, row -1 is asked for.
const Config& newestEquipment() {
    const std::vector<int> ids = save().getIntVec(SaveKey::EquipmentIds);
    return configRow(ConfigType::Equipments, ids.empty() ? -1 : ids.back());
}

std::string describe(const Config& reward) {
    const std::string& name = reward.getString("name");
    const int value = reward.getInt("value");
    switch (typeOf(reward)) {
    case DailyRewardType::EquipmentUnlocked:
        return trf(name, tr(newestEquipment().getString("name")), trNumbered("class_name_", value));
    // The text numbers of allies and characters start at one while the values start at zero, hence
    // the + 1: character value 2 is named by number 3. Class numbers are used as they are.
    case DailyRewardType::AllyUnlocked:
        return trf(name, trNumbered("ally_name_", static_cast<int>(allyTypeOf(value)) + 1),
                   trNumbered("class_name_", allyClassOf(value)));
    case DailyRewardType::CharacterUnlocked: return trf(name, trNumbered("char_name_", value + 1));
    default: return Commons::rewardAmountText(reward);
    }
}

} // namespace

bool DailyRewardLayer::init() {
    BaseLayer::init();
    initCalendar();
    initWeekly();
    return true;
}

void DailyRewardLayer::initCalendar() {
    const int days = static_cast<int>(configRows(ConfigType::DailyRewards).size());
    // The saved index is the next day to claim. After the last of 30 days it stands at 30, and it
    // goes back to 0 when the page is next opened.
    if (save().getInt(SaveKey::DailyRewardDay) >= days)
        save().setInt(SaveKey::DailyRewardDay, 0);
    const int today = save().getInt(SaveKey::DailyRewardDay);
    // After the wrap above, today < days fails only for an empty table, which leaves the button
    // disabled.
    const bool isDue = today < days && Commons::checkDailyReward();
    widget("claimDailyButton")->setEnabled(isDue);
    // The index is captured by value and claimDay is static, so the handler needs nothing from the
    // layer.
    widget("claimDailyButton")->onClick([today] { claimDay(today); });

    ListView* list = named(
        addList(*widget("parentNode"), ListView::Axis::Vertical, kListSize, anchor::kTopLeft, {50, -145}), "lvDays");
    list->setPadding(0, 30);
    Row* row = nullptr;
    for (int day = 0; day < days; ++day) {
        // Days 0, 6, 12 and so on open a new row; day 0 does so too, which sets the pointer before
        // its first use.
        if (day % kDaysInRow == 0)
            row = list->addEntry(make<Row>(Size{kListSize.width, kCellSide}));
        addDailyRewardItem(*row, day, day < today, day == today && isDue);
    }
    // Leaves one row above today's in view: day 14 lies in row 2, so the offset is one cell, 120.
    const int rowsAboveToday = today / kDaysInRow - 1;
    list->setScrollOffset(static_cast<float>(rowsAboveToday) * kCellSide);
}

void DailyRewardLayer::addDailyRewardItem(Node& row, int day, bool isClaimed, bool isClaimable) {
    const Config& reward = configRow(ConfigType::DailyRewards, day);
    const Ref<Widget> cell = make<Widget>();
    cell->setSize({kCellSide, 0});
    row.add(cell);

    // Every other row is shifted by half a cell, so that the day numbers fit between the rewards above.
    const Vec2 middle{day / kDaysInRow % 2 == 0 ? 80.0f : 140.0f, -90};
    // Buttons serve as pictures here because their disabled state marks a claimed day; touch is
    // off, so they take no clicks.
    for (const char* picture : {"icon", "avatar"}) {
        BaseButton* greyable = addButton(*cell, reward.getString(picture), middle);
        greyable->setTouchable(false);
        greyable->setEnabled(!isClaimed);
    }
    addLabel(*cell, std::to_string(day + 1), 20, middle + Vec2{0, 75});
    // Types 0 to 8 have a colour and print their value as an amount. Types beyond the table show
    // only their pictures, and a negative type turns into a huge number here and fails the test as
    // well.
    if (const auto type = static_cast<size_t>(typeOf(reward)); type < dailyRewardColors.size())
        addLabel(*cell, std::to_string(reward.getInt("value")), typeOf(reward) == DailyRewardType::Gold ? 14 : 18,
                 middle - Vec2{0, 20}, isClaimed ? kClaimedColor : dailyRewardColors[type]);
    if (isClaimed)
        addIcon(*cell, "ic-used", middle, 0.8f);
    if (isClaimable)
        addEffect(*cell, "effect-daily", middle)->play("animation", true);
}

void DailyRewardLayer::claimDay(int day) {
    const Config& reward = configRow(ConfigType::DailyRewards, day);
    {
        // One transaction covers the time, the index and the reward, so that a day is not marked
        // as claimed without its reward, or paid without being marked. The braces end it before
        // the dialog is built.
        const SaveManager::Transaction claim;
        save().setString(SaveKey::DailyRewardTime, Calendar::toText(Calendar::now()));
        save().setInt(SaveKey::DailyRewardDay, day + 1);
        Commons::claimDailyReward(typeOf(reward), reward.getInt("value"));
    }
    showClaimedDialog(day + 1, reward);
}

// The texts and icons for unlocked equipment are read from the save, so this has to run after the
// reward is stored; before that, the last id would be that of an older item.
void DailyRewardLayer::showClaimedDialog(int dayNumber, const Config& reward) {
    const Ref<DialogLayer> dialog = DialogLayer::create(trf("daily_reward_claimed", dayNumber, describe(reward)));
    Widget* message = widgetIn(*dialog, "msgText");
    // The message moves up by 50 to make room, and the icon sits 90 below its new place, which is
    // 40 below the old one.
    message->setY(message->y() + 50);
    const Vec2 below = message->position() - Vec2{0, 90};
    addIcon(*message->parent(), reward.getString("icon"), below, 0.8f);
    // An amount is printed over the icon for types in the colour table. Equipment takes its second
    // picture from its own config row, and the remaining types take the reward's avatar.
    if (static_cast<size_t>(typeOf(reward)) < dailyRewardColors.size())
        addLabel(*message->parent(), std::to_string(reward.getInt("value")), 14, below - Vec2{0, 16});
    else if (typeOf(reward) == DailyRewardType::EquipmentUnlocked)
        addIcon(*message->parent(), newestEquipment().getString("icon"), below, 0.3f);
    else
        addIcon(*message->parent(), reward.getString("avatar"), below, 0.8f);
    layers().replaceLayer(dialog);
}
