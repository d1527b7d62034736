/*
 * Draws a prize, stores it and then runs a looping strip of icons until that prize stands in the
 * middle of the window. A button takes the payment and leads to startSpin; from there update
 * speeds the strip up, holds full speed, sets the target and passes it to settleOn, whose last
 * action calls announceReward and frees the buttons. The phase is not stored as such but follows
 * from speedFactor_, isAccelerating_, fullSpeedLeft_ and target_.
 */
#include "meta/rewards/LuckyWheelLayer.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Clip.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "services/AppUtils.h"
#include "services/Utils.h"
#include "ui/DialogLayer.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kSpinPrice = 4, kFreeSpinsADay = 1, kVideoSpinsADay = 3;
// Must add up to 100, because the loop in randomReward has no other end than a row being drawn.
constexpr std::array kPercentByRow{10, 10, 10, 10, 10, 15, 10, 5, 15, 5};

constexpr Rect kWindow{-400, -100, 800, 200};
constexpr float kIdleSpeed = 150, kSpinSpeed = 1000; // points a second; the second is times the speed factor
constexpr float kTopSpeedFactor = 3, kFullSpeedSeconds = 3;
constexpr float kStopBand = 10;

// Icons are anchored at their left edge, so half the width is added. A result of 0 is the centre
// of the window, which reaches from -400 to 400.
float middleOf(const Node& icon) {
    return icon.x() + icon.size().width / 2;
}

} // namespace

bool LuckyWheelLayer::hasFreeSpin() {
    return save().getInt(SaveKey::FreeSpinsUsed) < kFreeSpinsADay;
}

int LuckyWheelLayer::randomReward() {
    // A row is drawn against the percent still left, which keeps its overall chance: row 1 is
    // reached in 90 of 100 cases and then wins 10 of 90, so 10 percent. The last row faces 5 out
    // of 5.
    int row = 0;
    for (int left = 100; !Utils::isPercentRate(kPercentByRow[row], left); ++row)
        left -= kPercentByRow[row];
    return row;
}

bool LuckyWheelLayer::init() {
    BaseLayer::init();
    showNumber(label("gemText"), kSpinPrice);
    initStrip();
    connectButtons();
    setSpinning(false);
    setUpdating(true);
    return true;
}

void LuckyWheelLayer::initStrip() {
    Clip* window = widget("parentNode")->add(make<Clip>());
    window->setRect(kWindow);
    window->setPosition({640, -360});
    // Icons are laid edge to edge, and the sum of their widths becomes the length of one lap,
    // which moveStrip needs for wrapping.
    for (const Config& reward : configRows(ConfigType::LuckyRewards)) {
        Image* icon = addIcon(*window, reward.getString("icon"), {stripWidth_, 0});
        icon->setAnchor(anchor::kLeft);
        if (reward.getInt("value") >= 1)
            addLabel(*icon, std::to_string(reward.getInt("value")), 20, {icon->size().width / 2, 50},
                     palette::kPaleGold);
        stripWidth_ += icon->size().width;
        icons_.push_back(icon);
    }
    moveStrip(-stripWidth_ / 2);
}

void LuckyWheelLayer::connectButtons() {
    widget("btnUseGem")->onClick([this] {
        if (Wallet::pay(
                Currency::Gem, kSpinPrice, [this] { startSpin(); }, nullptr))
            AppUtils::Analytics::spendVirtualCurrency("Play slot", "gem", kSpinPrice);
    });
    widget("btnFree")->onClick([this] {
        const SaveManager::Transaction spin;
        save().changeInt(SaveKey::FreeSpinsUsed, 1);
        startSpin();
    });
    // The video is the payment, and a video given up still counts.
    widget("btnWatch")->onClick([this] {
        save().changeInt(SaveKey::VideoSpinsUsed, 1);
        AppUtils::showVideo(*this, [this](float reward) {
            if (reward >= 1)
                startSpin();
            AppUtils::Analytics::watchAds(AppUtils::Analytics::kSlotReward, 0, reward < 1);
        });
    });
}

// The prize is drawn and saved with the payment, so that a game stopped mid-spin keeps both or neither; the wheel then
// only shows it. The balances on show wait for the wheel, as the prize did before.
void LuckyWheelLayer::startSpin() {
    const SaveManager::Transaction spin;
    const int gems = save().getInt(SaveKey::Gem), gold = save().getInt(SaveKey::Gold);
    // The percent table has ten rows, and the remainder keeps the index valid if there are fewer
    // icons: with 8 of them, row 9 becomes 1. There must be at least one icon, which is why
    // setSpinning disables the buttons without any.
    prize_ = randomReward() % static_cast<int>(icons_.size());
    claimReward(prize_);
    Commons::updateGemText(gems);
    Commons::updateGoldText(gold);
    setSpinning(true);
}

void LuckyWheelLayer::setSpinning(bool isSpinning) {
    isAccelerating_ = isSpinning;
    speedFactor_ = 1;
    widget("gift-border")->setVisible(isSpinning);
    backButton->setEnabled(!isSpinning);                 // the prize is saved already, but the player should see it
    const bool canSpin = !isSpinning && !icons_.empty(); // a table that failed to load has nothing to win
    widget("btnUseGem")->setEnabled(canSpin);
    widget("btnFree")->setEnabled(canSpin);
    widget("btnFree")->setVisible(hasFreeSpin());
    widget("btnWatch")->setEnabled(canSpin && save().getInt(SaveKey::VideoSpinsUsed) < kVideoSpinsADay);
}

void LuckyWheelLayer::update(float dt) {
    if (speedFactor_ < 1 || icons_.empty())
        return;
    // The speed jumps from 150 to over 1000 points a second once the factor passes 1, and reaches
    // 3000 at factor 3.
    moveStrip(dt * (speedFactor_ > 1 ? kSpinSpeed * speedFactor_ : kIdleSpeed));

    // The factor grows by 1 a second, so going from 1 to 3 takes two seconds; three seconds at
    // full speed follow.
    if (isAccelerating_ && (speedFactor_ += dt) >= kTopSpeedFactor) {
        isAccelerating_ = false;
        speedFactor_ = kTopSpeedFactor;
        fullSpeedLeft_ = kFullSpeedSeconds;
    }
    // Fires once, on the frame that uses up the time. The strip keeps its speed until the target
    // comes near the middle.
    if (fullSpeedLeft_ > 0 && (fullSpeedLeft_ -= dt) <= 0)
        target_ = prize_;
    // A step at full speed is wider than the band, so the winner may run past it and stop on a later lap.
    if (target_ != kNoTarget && std::abs(middleOf(*icons_[target_])) <= kStopBand)
        settleOn(std::exchange(target_, kNoTarget));
}

void LuckyWheelLayer::moveStrip(float distance) {
    for (Node* icon : icons_) {
        const float x = icon->x() + distance;
        // An icon past the right edge goes back by a whole lap, which keeps the spacing: with a
        // lap of 1500, 410 becomes -1090. Only one lap is taken off, so a step must be shorter
        // than that.
        icon->setX(x > kWindow.right() ? x - stripWidth_ : x);
    }
}

void LuckyWheelLayer::settleOn(int row) {
    // A factor below 1 makes update return at once, so only the actions below move the winner.
    speedFactor_ = 0;
    Node* winner = icons_[row];
    const float rest = -middleOf(*winner);
    // The whole strip jumps by the small distance that is left, then the winner alone is set back
    // and slides in: with its middle at 8, rest is -8. It is drawn above its neighbours, as it
    // grows past its own size for a moment.
    moveStrip(rest);
    winner->setX(winner->x() - rest);
    winner->setZ(1);
    winner->run(act::sequence(act::easeIn(act::moveBy(0.5f, {rest, 0}), 0.3f), act::scaleTo(0.1f, 1.1f),
                              act::scaleTo(0.1f, 1), act::call([this, row] { announceReward(row); })));
}

void LuckyWheelLayer::claimReward(int row) {
    const Config& reward = configRow(ConfigType::LuckyRewards, row);
    Commons::claimDailyReward(static_cast<DailyRewardType>(reward.getInt("type")), reward.getInt("value"));
}

// Shows the balances that startSpin held back. setSpinning comes last and returns the factor to 1,
// so the strip drifts again.
void LuckyWheelLayer::announceReward(int row) {
    const Config& reward = configRow(ConfigType::LuckyRewards, row);
    SoundUtils::playSound(sfx::kReward);
    Commons::updateGemText(save().getInt(SaveKey::Gem));
    Commons::updateGoldText(save().getInt(SaveKey::Gold));
    DialogLayer::showReceived(Commons::rewardAmountText(reward));
    setSpinning(false);
}
