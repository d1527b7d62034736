/*
 * Acts as an ad client without a network. Each operation passes through perform, which marks it
 * Pending at once and settles it on a worker thread, where its completion also runs; the ad views
 * are added on the calling thread. When a full-screen ad closes, reportClosed sends the listener's
 * calls to that same worker. One mutex guards the results, the listeners and the worker pointer
 * between the threads.
 */
#include "platform/ads/LocalAds.h"

#include "engine/core/Runtime.h"
#include "platform/ads/AdViews.h"

namespace platform {

namespace {

constexpr float kVideoReward = 1;

} // namespace

void LocalAds::start(const std::string& /*appId*/, std::function<AdCopy(AdPlacement)> nextCopy) {
    nextCopy_ = std::move(nextCopy);
    // Results and listeners are cleared here, so placements have to be initialized after start.
    states_ = {};
    worker_ = std::make_unique<engine::Worker>();
    engine::runtime().onShutdown([this] { stop(); });
}

// The worker is joined outside the lock, which its last job may still want.
void LocalAds::stop() {
    // Declared before the lock, so it is destroyed after it: locals go in reverse order.
    std::unique_ptr<engine::Worker> stopping;
    const std::lock_guard lock(mutex_);
    stopping.swap(worker_);
}

// Before start and after stop there is no worker and the job is dropped. Its operation then stays
// Pending and its completion does not run.
void LocalAds::onClientThread(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    if (worker_)
        worker_->add(std::move(work));
}

void LocalAds::setResult(AdPlacement placement, AdOperation operation, AdResult result) {
    const std::lock_guard lock(mutex_);
    states_[static_cast<size_t>(placement)].results[static_cast<size_t>(operation)] = result;
}

AdResult LocalAds::lastResult(AdPlacement placement, AdOperation operation) const {
    const std::lock_guard lock(mutex_);
    return states_[static_cast<size_t>(placement)].results[static_cast<size_t>(operation)];
}

void LocalAds::setListener(AdPlacement placement, AdListener* listener) {
    const std::lock_guard lock(mutex_);
    states_[static_cast<size_t>(placement)].listener = listener;
}

void LocalAds::perform(AdPlacement placement, AdOperation operation, Completion done) {
    // Pending is set before the job is queued. The other way round, the worker could finish first
    // and have its result overwritten.
    setResult(placement, operation, AdResult::Pending);
    onClientThread([this, placement, operation, done = std::move(done)] {
        const bool succeeded = succeeds(placement, operation);
        // The result is stored before the completion runs, because a completion may ask for it:
        // AppUtils loads a placement from its initialize completion, and that load checks for
        // success.
        setResult(placement, operation, succeeded ? AdResult::Succeeded : AdResult::Failed);
        if (done)
            done(succeeded);
    });
}

void LocalAds::initialize(AdPlacement placement, const std::string& /*unitId*/, Completion done) {
    perform(placement, AdOperation::Initialize, std::move(done));
}

void LocalAds::load(AdPlacement placement, const AdRequest& /*request*/, Completion done) {
    perform(placement, AdOperation::Load, std::move(done));
}

void LocalAds::moveBannerToBottom() {
    perform(AdPlacement::Banner, AdOperation::Move);
}

void LocalAds::show(AdPlacement placement) {
    perform(placement, AdOperation::Show);
    if (placement != AdPlacement::Banner) {
        // Clearing the load result marks the ad as used, so the placement has to be loaded again
        // before it counts as ready.
        setResult(placement, AdOperation::Load, AdResult::None);
        presentFullScreen(placement);
    } else if (!banner_) {
        banner_ = engine::runtime().overlay().add(makeBanner(nextCopy_(placement)), -1);
    }
}

void LocalAds::hideBanner() {
    perform(AdPlacement::Banner, AdOperation::Hide);
    // The banner may never have been shown or may be gone already, so the weak pointer is tested
    // first.
    if (banner_)
        banner_->removeFromParent();
}

void LocalAds::presentFullScreen(AdPlacement placement) {
    engine::runtime().overlay().add(
        engine::make<FullScreenAd>(nextCopy_(placement), placement == AdPlacement::Video,
                                   [this, placement](bool isWatched) { reportClosed(placement, isWatched); }));
}

void LocalAds::reportClosed(AdPlacement placement, bool isRewarded) {
    AdListener* listener = nullptr;
    {
        const std::lock_guard lock(mutex_);
        // The pointer is copied under the lock and used after it. The mutex is not recursive and
        // onClientThread takes it again, so the scope has to end before that call.
        listener = states_[static_cast<size_t>(placement)].listener;
    }
    if (!listener)
        return;
    onClientThread([=] {
        // The reward goes first, so that the listener knows the amount by the time it hears that
        // the ad is hidden.
        if (isRewarded)
            listener->onRewarded(kVideoReward);
        listener->onHidden(placement);
    });
}

} // namespace platform
