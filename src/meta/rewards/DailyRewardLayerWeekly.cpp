/*
 * Runs the countdown to the weekly reward and pays it. setDiffTime works out the seconds left from
 * the saved week end, a timer lowers them once a second, and setTimeString turns them into the
 * clock text and the state of the button. A claim moves the saved week end, so setDiffTime has to
 * run after it.
 */
#include "meta/rewards/DailyRewardLayer.h"

#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "services/Calendar.h"
#include "ui/DialogLayer.h"

#include <map>

using namespace engine;

namespace {

constexpr std::time_t kHour = 3600, kDay = 24 * kHour;
constexpr int kDaysInWeek = 7;
constexpr int kConsolationGems = 10;

std::time_t weekEnd() {
    return Calendar::fromText(save().getString(SaveKey::WeeklyRewardTime));
}

// The list must not be empty, or the range would run from 0 to -1.
int anyOf(const std::vector<int>& choices) {
    return choices[random::between(0, static_cast<int>(choices.size()) - 1)];
}

// Gives the notice. The current hero is served first.
std::string grantCostumeOrGems() {
    // Owned costumes are read and written for whichever hero is current, so the code below
    // switches heroes to reach them and must put this one back before it returns.
    const int current = save().currentCharacter;
    std::map<int, std::vector<int>> missing;
    std::vector<int> lacking;
    for (const int character : save().getIntSet(SaveKey::OwnedCharacters)) {
        save().currentCharacter = character;
        const std::set<int> owned = save().getIntSet(SaveKey::OwnedCostumes);
        for (int costume = 0; costume < kCostumeCount; ++costume)
            if (!owned.contains(costume))
                missing[character].push_back(costume);
        if (missing.contains(character))
            lacking.push_back(character);
    }

    std::string notice = trf("weekly_reward_msg_2", kConsolationGems);
    if (lacking.empty()) {
        Wallet::add(Currency::Gem, kConsolationGems);
    } else {
        const int character = missing.contains(current) ? current : anyOf(lacking);
        const int costume = anyOf(missing[character]);
        save().currentCharacter = character;
        save().addInt(SaveKey::OwnedCostumes, costume);
        notice = trf("weekly_reward_msg_1", tr(costumeRow(character, costume).getString("name")));
    }
    save().currentCharacter = current;
    return notice;
}

} // namespace

void DailyRewardLayer::initWeekly() {
    widget("claimWeeklyButton")->onClick([this] {
        claimWeeklyReward();
        setDiffTime();
    });
    setDiffTime();
    every("updateWeeklyTime", 1, [this] {
        weekSecondsLeft_ = std::max<std::time_t>(0, weekSecondsLeft_ - 1);
        setTimeString();
    });
    // The timer's count cannot be relied on across a stay in the background, so the time is taken
    // from the clock again.
    listen(kForegroundEvent, [this](void*) { setDiffTime(); });
}

void DailyRewardLayer::setDiffTime() {
    weekSecondsLeft_ = std::max<std::time_t>(0, weekEnd() - Calendar::now());
    setTimeString();
}

// The reward opens a day before the week ends, and it is that moment which the clock counts down to at first.
void DailyRewardLayer::setTimeString() const {
    // With 72 hours left the clock shows 48, the wait until the button opens; with 20 hours left
    // the button is enabled and the clock shows the rest of the week.
    label("timeText")->setText(clockText(weekSecondsLeft_ - (weekSecondsLeft_ >= kDay + kHour ? kDay : 0)));
    widget("claimWeeklyButton")->setEnabled(weekSecondsLeft_ < kDay);
}

void DailyRewardLayer::claimWeeklyReward() {
    const SaveManager::Transaction claim;
    // The seven days count from the old end, not from the moment of the claim, so claiming early
    // on the last day does not shift the week.
    save().setString(SaveKey::WeeklyRewardTime, Calendar::toText(Calendar::later(weekEnd(), kDaysInWeek, 0)));
    DialogLayer::show(grantCostumeOrGems());
}
