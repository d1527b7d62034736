/*
 * Shows a row of chests that are claimed one after another, with a wait before each. The save
 * holds the number claimed and the time from which the wait runs; init turns them into claimed_
 * and secondsLeft_, and refreshData draws the boxes from these two alone. update counts the wait
 * down, and claimReward pays, saves both values and starts the next wait.
 */
#include "meta/rewards/OnlineRewardLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "services/Calendar.h"
#include "ui/DialogLayer.h"

#include <cmath>

using namespace engine;

namespace {

struct Reward {
    Currency currency;
    int amount;
};
// In the order of claiming; the length also sets the number of boxes and the limit on claims.
constexpr std::array<Reward, 5> rewardTable{{{Currency::Gold, 10000},
                                             {Currency::Gold, 20000},
                                             {Currency::Gold, 30000},
                                             {Currency::Gem, 10},
                                             {Currency::Gem, 20}}};
constexpr int kWaitSeconds = 600;

// At 250 seconds after the saved time 350 remain; from 600 on the result stays at 0.
std::time_t secondsToWait() {
    const std::time_t since = Calendar::fromText(save().getString(SaveKey::OnlineRewardTime));
    return std::max<std::time_t>(0, since + kWaitSeconds - Calendar::now());
}

} // namespace

bool OnlineRewardLayer::isRewardReady() {
    return save().getInt(SaveKey::OnlineRewardsClaimed) < std::ssize(rewardTable) && secondsToWait() == 0;
}

bool OnlineRewardLayer::init() {
    BaseLayer::init();
    for (int i = 0; i < std::ssize(rewardTable); ++i)
        addBox(i);
    secondsLeft_ = static_cast<float>(secondsToWait());
    claimed_ = save().getInt(SaveKey::OnlineRewardsClaimed);
    // Reads the boxes and both fields, so it has to come after them.
    refreshData();
    setUpdating(true);
    return true;
}

void OnlineRewardLayer::addBox(int index) {
    Node& parent = *widget("parentNode");
    // Odd boxes hang lower and draw the lines to both neighbours, 80 to either side, halfway to
    // the next box. This fits an odd number of boxes; with an even number the last line would lead
    // nowhere.
    const bool isLow = index % 2 == 1;
    const Vec2 at{160 * static_cast<float>(index) + 320, isLow ? -490.0f : -300.0f};
    if (isLow) {
        addIcon(parent, "online-line", at + Vec2{-80, 90})->setRotation(-80);
        addIcon(parent, "online-line", at + Vec2{80, 90});
    }
    Node& box = *boxes_.emplace_back(named(addGroup(parent, at, 1), "node_" + std::to_string(index + 1)));
    addIcon(box, "ring");
    named(addIcon(box, "online-box-open"), "openBox");
    named(addIcon(box, "online-box-closed"), "closedBox");
    BaseButton* claim = named(addSizedButton(box, "btn-black", {120, 40}, {0, -100}, sfx::kReward), "claim");
    claim->setTitleStyle(textStyle(20, palette::kPaleGold));
    claim->onClick([this, index] { claimReward(index); });
    named(addIcon(box, "ic-check"), "check");
}

// The next chest stands open from the start of its countdown, and its button waits, disabled, until the countdown
// has run out.
void OnlineRewardLayer::refreshData() const {
    // The remainder keeps the hours at zero and substr cuts them off with their colon: 350 seconds
    // read 05:50.
    const std::string minutesAndSeconds = clockText(std::llround(secondsLeft_) % 3600).substr(3);
    const bool isReady = secondsLeft_ <= 0;
    for (int i = 0; i < std::ssize(boxes_); ++i) {
        const Node& box = *boxes_[i];
        // claimed_ is also the index of the next chest: at 2, boxes 0 and 1 are ticked and box 2
        // is open with its button. At 5 no index matches, so all are ticked and no button shows.
        widgetIn(box, "openBox")->setVisible(i == claimed_);
        widgetIn(box, "closedBox")->setVisible(i != claimed_);
        widgetIn(box, "check")->setVisible(i < claimed_);
        Button* claim = widgetIn<Button>(box, "claim");
        claim->setVisible(i == claimed_);
        claim->setEnabled(isReady);
        claim->setTitle(isReady ? tr("key_button_claim") : minutesAndSeconds);
    }
}

// The frame that reaches zero still refreshes, which enables the button; later frames return here.
void OnlineRewardLayer::update(float dt) {
    if (secondsLeft_ <= 0)
        return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
    refreshData();
}

// Does not check the wait or the order itself: refreshData shows only the next chest's button and
// enables it once the wait is over.
void OnlineRewardLayer::claimReward(int index) {
    const auto [currency, amount] = rewardTable[index];
    {
        const SaveManager::Transaction claim;
        Wallet::add(currency, amount);
        save().setInt(SaveKey::OnlineRewardsClaimed, ++claimed_);
        save().setString(SaveKey::OnlineRewardTime, Calendar::toText(Calendar::now()));
    }
    // Matches the time just saved, so a reopened page continues the same countdown.
    secondsLeft_ = kWaitSeconds;
    refreshData();
    DialogLayer::showReceived(Wallet::amountText(currency, amount));
}
