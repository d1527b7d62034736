/*
 * Everything on this screen hangs on two indexes, the hero and the costume on show, which the
 * methods use as positions in save lists and price tables. A change of hero leads to a change of
 * costume, and both are followed by a redraw of what is owned, so the buttons match the save.
 * Methods that price, buy or choose need a real index, not kNone.
 */
#pragma once

#include "data/GameTypes.h"
#include "engine/widgets/ListView.h"
#include "ui/BaseLayer.h"

// Where heroes and their costumes are browsed, bought, tried and chosen. The hero on show is the save's current one.
class SelectCharacterLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "SelectCharacter"; }
    bool isPopup() const override { return false; }

protected:
    void onEnter() override;

private:
    static constexpr int kNone = -1;
    static constexpr int kCreditPerVideo = 5; // gems off the price of a hero

    void initTopBar();
    void initSkillPreviews();
    void addStatsItem(size_t statIndex);
    void initCharacters(engine::Node& parent);
    void addCharacterItem(int character);
    void onCharacterSelected(int character);
    void showOwnership();
    void showBalances() const;
    void onStatsChanged() const;
    PlayerType type() const { return static_cast<PlayerType>(character_); }

    // SelectCharacterLayerOffers.cpp
    int remainingPrice() const;
    void choose();
    void unlockWithGems();
    void onUnlockVideoClosed(bool isRewarded);
    void startTrial();

    // SelectCharacterLayerCostumes.cpp
    void initCostumes(engine::Node& parent);
    void addCostumeItem();
    void growMiddleCostume() const;
    void showCostumes();
    void onCostumeSelected(int costume);
    void showCostumeOwnership() const;
    void buyCostume();

    // costume_ goes back to kNone while the carousel travels to another hero's costume.
    int character_ = kNone, costume_ = kNone;
    // While this is set, neither costume button is shown.
    bool isLocked_ = false;
    engine::ListView *characterList_ = nullptr, *costumeList_ = nullptr;
    std::vector<engine::Button*> skillButtons_;
    std::vector<engine::Node*> statRows_;
};
