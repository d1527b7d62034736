/*
 * Each button stores its answer under one settings key, and `create` reads that key the next time
 * to decide whether to ask again. "Later" and "dislike" close the popup at once, while "rate"
 * first waits for the store to be opened.
 */
#include "meta/settings/RateDialogLayer.h"

#include "engine/files/Settings.h"
#include "services/AppUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr const char* kAnswerSetting = "rate_me";
enum Answer : int { kNone = -1, kRated, kLater, kDeclined };

constexpr float kMessageWidth = 540;
constexpr float kStoreDelay = 0.5f;

void closeWith(int answer, int reportedAction) {
    settings::set(kAnswerSetting, answer);
    layers().popLayer();
    AppUtils::Analytics::rateDialog(reportedAction);
}

} // namespace

Ref<RateDialogLayer> RateDialogLayer::create(int mode) {
    const int answer = settings::getInt(kAnswerSetting, kNone);
    // A stored kRated blocks every mode. A stored kLater blocks kIfNeverAsked, but kUnlessDeclined
    // and kUnlessRated still get a dialog.
    const bool isRuledOut = answer == kRated || (mode == kIfNeverAsked && answer != kNone) ||
                            (mode == kUnlessDeclined && answer == kDeclined);
    return isRuledOut ? nullptr : make<RateDialogLayer>();
}

bool RateDialogLayer::init() {
    BaseLayer::init();
    Label* message = label("msg");
    message->setAnchor(anchor::kTop);
    message->setArea({kMessageWidth, 0});
    message->setAlignment(HAlign::Center);

    widget("later")->onClick([] { closeWith(kLater, AppUtils::Analytics::kLater); });
    widget("dislike")->onClick([] { closeWith(kDeclined, AppUtils::Analytics::kDislike); });
    widget("rate")->onClick([button = widget("rate")] {
        // Stored before the half-second wait, so the answer stands even if the timer does not get
        // to run.
        settings::set(kAnswerSetting, static_cast<int>(kRated));
        button->after("rate", kStoreDelay, [] {
            AppUtils::rate();
            layers().popLayer();
        });
        AppUtils::Analytics::rateDialog(AppUtils::Analytics::kRate);
    });
    return true;
}
