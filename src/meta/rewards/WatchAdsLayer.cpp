/*
 * Counts rewarded videos towards five milestones and pays gems for each of them once. The progress
 * is a saved list matched to the milestones by index; onVideoClosed raises and stores it, and
 * showMilestones draws the cards from the save.
 */
#include "meta/rewards/WatchAdsLayer.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "services/AppUtils.h"
#include "ui/DialogLayer.h"

using namespace engine;

namespace {

struct Milestone {
    int videos, gems;
};
constexpr std::array<Milestone, 5> watchAdsMilestones{{{2, 11}, {5, 30}, {10, 70}, {15, 120}, {20, 200}}};
// Takes the place of the count once a milestone is paid; a real count is not negative.
constexpr int kPaid = -1;

} // namespace

bool WatchAdsLayer::init() {
    BaseLayer::init();
    showMilestones();
    widget("watchButton")->onClick([this] {
        AppUtils::showVideo(*this, [this](float reward) { onVideoClosed(reward >= 1); });
    });
    return true;
}

// Reads the save, so new progress must be stored before the call. The saved list needs an entry
// for each milestone.
void WatchAdsLayer::showMilestones() const {
    Widget* row = widget("itemNode");
    row->removeAllChildren();
    const std::vector<int> progress = save().getIntVec(SaveKey::WatchAdsProgress);
    for (size_t i = 0; i < watchAdsMilestones.size(); ++i) {
        const auto [videos, gems] = watchAdsMilestones[i];
        Node& card = *addGroup(*row, {220 * static_cast<float>(i), 0});
        addIcon(card, "shop-item", {}, 0.7f);
        addIcon(card, "free-gem", {}, 0.4f);
        addLabel(card, Wallet::amountText(Currency::Gem, gems), 22, {0, 130}, palette::kGold)->setMaxWidth(185);
        if (progress[i] == kPaid)
            named(addIcon(card, "ic-tick", {0, -110}), "tick");
        else
            named(addLabel(card, formatText("%d/%d", {progress[i], videos}), 22, {0, -110}, palette::kPaleGold),
                  "noteText");
    }
}

void WatchAdsLayer::onVideoClosed(bool isRewarded) const {
    AppUtils::Analytics::watchAds(AppUtils::Analytics::kWatchAds, 0, !isRewarded);
    if (!isRewarded)
        return;
    std::vector<int> progress = save().getIntVec(SaveKey::WatchAdsProgress);
    int earned = 0;
    for (size_t i = 0; i < watchAdsMilestones.size(); ++i) {
        const auto [videos, gems] = watchAdsMilestones[i];
        // One video counts towards all open milestones at once: the second one lifts the first
        // milestone from 1 to 2, which earns 11 gems and marks it paid, while the others go to 2
        // as well.
        if (progress[i] != kPaid && progress[i] < videos && ++progress[i] == videos) {
            progress[i] = kPaid;
            earned += gems;
        }
    }
    SoundUtils::playSound(sfx::kReward);
    // Keeps the paid marks and the gems together in the save.
    const SaveManager::Transaction reward;
    save().setIntVec(SaveKey::WatchAdsProgress, progress);
    showMilestones();
    if (earned > 0) {
        Wallet::add(Currency::Gem, earned);
        DialogLayer::show(trf("key_notice_earn_gem", earned));
    }
}
