#pragma once

#include "playtest/Session.h"

namespace playtest {

// Finds its way through the menus and spends as a sensible player would. It reads the save as a player reads the
// screens, and changes it only by tapping.
class Shopper {
public:
    explicit Shopper(Session& session) : session_(session) {}

    // Deals with prompts and popups until that screen is on top.
    void settleOn(const std::string& scene);
    // On the stage map: every gift of the page on show.
    void claimStarGifts();
    // From the hub's main page and back to it.
    void spend();

private:
    bool tapIfEnabled(const std::string& path);
    bool buy(const std::string& path); // false when it costs too much
    void openPage(const char* tabButton);
    void claimQuests();
    void upgradeSkills();
    void trainAlly();
    void wearBestEquipment();
    void upgradeEquipment();
    void sellSpares();

    Session& session_;
};

} // namespace playtest
