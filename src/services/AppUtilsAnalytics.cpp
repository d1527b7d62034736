/*
 * Sends screen names, user properties and events to the platform's analytics service. The event
 * methods gather parameters from the save, the settings and their arguments, and hand the list to
 * logEvent, which passes it on unchanged. Small builders make the parameters that recur, so that
 * the same fact has the same name and form in different events. Only watchAds changes stored
 * state: it keeps a running count in the settings.
 */
#include "services/AppUtils.h"

#include "data/Commons.h"
#include "data/SaveManager.h"
#include "engine/files/Settings.h"
#include "platform/Services.h"
#include "ui/LayerManager.h"

#include <array>

namespace {

constexpr const char* kVideoCountSetting = "watch_since_install";
// Callers pass an index into these labels, so changing the order changes what their numbers
// report.
constexpr std::array kVideoActions{"SelectCharacter", "Shop", "SlotReward", "WatchAds"};
constexpr std::array kRateActions{"Later", "No, thanks", "Rate"};

platform::EventParameter playerGem() {
    return {"player_gem", save().getInt(SaveKey::Gem)};
}

} // namespace

void AppUtils::setCurrentScreen(const std::string& screenName) {
    platform::services().analytics->setCurrentScreen(screenName);
}

void AppUtils::setUserProperty(const std::string& name, const std::string& value) {
    platform::services().analytics->setUserProperty(name, value);
}

void AppUtils::logEvent(const std::string& name, const Parameters& parameters) {
    platform::services().analytics->logEvent(name, parameters);
}

void AppUtils::logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
    logEvent(name, Parameters{{parameterName, parameterValue}});
}

platform::EventParameter AppUtils::Analytics::playerStage() {
    // The save holds the stages already cleared, and the event reports the one after them: 4
    // cleared gives stage 5, and none cleared gives stage 1.
    return {"player_stage", save().getInt(SaveKey::StagesCleared) + 1};
}

platform::EventParameter AppUtils::Analytics::flag(const std::string& name, bool value) {
    return {name, value ? "true" : "false"};
}

platform::EventParameter AppUtils::Analytics::userAction(std::span<const char* const> labels, int index) {
    // For kRateActions, index 0 gives "Later" and 2 gives "Rate", while -1 or 3 gives "Unknown"
    // instead of reading outside the array. std::ssize is signed, so the comparison with a
    // negative index holds.
    return {"user_action", index >= 0 && index < std::ssize(labels) ? labels[index] : "Unknown"};
}

void AppUtils::Analytics::spendVirtualCurrency(const std::string& itemName, const std::string& currencyName,
                                               int value) {
    logEvent("spend_virtual_currency",
             {{"item_name", itemName}, {"virtual_currency_name", currencyName}, {"value", value}});
}

void AppUtils::Analytics::watchAds(int actionIndex, int gems, bool cancelled) {
    // Starts again from 0 with each run of the program, while the count in the settings outlives
    // it.
    static int sinceOpening = 0;
    // This video is included in the count, whether it was cancelled or not: with 4 stored, 5 is
    // written back and reported.
    const int sinceInstalling = engine::settings::getInt(kVideoCountSetting, 0) + 1;
    engine::settings::set(kVideoCountSetting, sinceInstalling);
    logEvent("watch_ads", {playerStage(),
                           playerGem(),
                           userAction(kVideoActions, actionIndex),
                           {"gem_gained", gems},
                           flag("is_canceled", cancelled),
                           {"count_since_opening_app", ++sinceOpening},
                           {"count_since_installing_app", sinceInstalling}});
}

void AppUtils::Analytics::buyOrTryCharacter(int buyOrTry, PlayerType character) {
    // The character selected in the save may differ from the one being bought or tried, so the
    // event names both.
    const auto selected = static_cast<PlayerType>(save().getInt(SaveKey::SelectedCharacter));
    logEvent("buy_or_try_character", {playerStage(),
                                      playerGem(),
                                      {"player_character", Commons::getPlayerName(selected)},
                                      {"buy_or_try", buyOrTry},
                                      {"buy_or_try_character", Commons::getPlayerName(character)}});
}

void AppUtils::Analytics::rateDialog(int actionIndex) {
    logEvent("rate_dialog", {playerStage(), userAction(kRateActions, actionIndex),
                             flag("is_in_main", layers().getLayerByName("Main") != nullptr)});
}
