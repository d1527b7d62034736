/*
 * Works the menus between battles: collects rewards, then spends skill points and gold on the
 * hero, the ally and the equipment. Decisions are made from the save, while changes go through
 * taps on the screen, so the save is read again after a purchase to see what it did. Nearly every
 * action ends by settling on the expected screen, which clears away whatever popped up and gives
 * the next tap a known place to start. Loops that buy stop when nothing more can be bought or when
 * a purchase has no effect.
 */
#include "playtest/bot/Shopper.h"

#include "data/ConfigManager.h"
#include "data/SaveManager.h"
#include "meta/equipment/Equipment.h"
#include "meta/equipment/InventoryLayer.h"
#include "ui/TutorialManager.h"

#include <fmt/core.h>

namespace playtest {

using namespace engine;

namespace {

constexpr int kMostDismissals = 2000;
constexpr size_t kSparesWorthSelling = 8;

// A new piece is judged as if half upgraded, which it soon will be.
float worthOf(const Piece& piece) {
    const Config& row = piece.row();
    // The level counts only above 12: levels 0 to 12 all give a factor of 21, level 15 gives 24. A
    // piece with 100 hp, 20 atk and 5 def is worth 40 times that factor.
    return (row.getFloat("hp") / 10 + row.getFloat("atk") + 2 * row.getFloat("def")) *
           static_cast<float>(9 + std::max(piece.level, 12));
}

} // namespace

void Shopper::settleOn(const std::string& scene) {
    for (int i = 0; i < kMostDismissals; ++i) {
        // Frames must run first, so that the last tap has taken effect before the top screen is
        // read.
        session_.step(2);
        const std::string top = session_.topScene();
        // Tested before the scene, since an overlay can lie over the very screen that is wanted.
        if (tutorial().overlay) {
            session_.tap("skip");
        } else if (top == scene) {
            return;
        } else if (top == "RateDialog") {
            session_.tap("later");
        } else if (top != "Loading" && top != "Game") {
            // Loading and a running battle are waited out; any other screen in the way is left
            // with Back.
            if (top == "DailyReward")
                tapIfEnabled("claimDailyButton");
            session_.press(Key::Back);
        }
    }
    throw Failure("cannot get from " + session_.topScene() + " to " + scene);
}

bool Shopper::tapIfEnabled(const std::string& path) {
    auto* widget = dynamic_cast<Widget*>(session_.find(path));
    const bool isUsable = widget && widget->isShown() && widget->isEnabled() && widget->isTouchable();
    if (isUsable)
        session_.tap(*widget);
    return isUsable;
}

bool Shopper::buy(const std::string& path) {
    // A tap that brings up a dialog counts as refused. This has to be read before settling, which
    // closes the dialog.
    const bool isBought = tapIfEnabled(path) && session_.topScene() != "Dialog";
    settleOn("Common");
    return isBought;
}

void Shopper::openPage(const char* tabButton) {
    session_.tap(tabButton);
    settleOn("Common");
}

void Shopper::claimStarGifts() {
    for (const char* gift : {"giftNode/@0/button", "giftNode/@1/button", "giftNode/@2/button"})
        if (tapIfEnabled(gift))
            session_.tap("yesButton");
}

void Shopper::spend() {
    claimQuests();
    upgradeSkills();
    trainAlly();
    openPage("goEquipButton");
    // The slot comes first so that it can be filled at once; wearing comes before selling so that
    // the best is chosen from all that is owned; upgrading comes last because it considers worn
    // pieces only.
    buy("buySlotButton");
    wearBestEquipment();
    sellSpares();
    upgradeEquipment();
    openPage("backButton");
}

void Shopper::claimQuests() {
    if (!session_.find("questNote")->isVisible())
        return;
    openPage("goQuestButton");
    for (const auto& [tab, list] : {std::pair{"dailyTabButton", "lvDaily"}, std::pair{"achievTabButton", "lvAchiev"}}) {
        session_.tap(tab);
        // The size is read afresh each time, as claiming may change the list, and the same entry
        // is tapped until it offers nothing more.
        for (size_t i = 0; i < session_.find(list)->children().size(); ++i)
            while (tapIfEnabled(fmt::format("{}/@{}/claim", list, i)))
                settleOn("Common");
    }
}

// The combo, which is used most, is kept twice as high as the rest.
void Shopper::upgradeSkills() {
    if (save().getInt(SaveKey::SkillPoints) < 1)
        return;
    openPage("goSkillButton");
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(configRows(ConfigType::Skills)); ++i)
        candidates.push_back(i);
    while (save().getInt(SaveKey::SkillPoints) > 0 && !candidates.empty()) {
        // With the combo at 4 and another skill at 2 both weigh 4, and the earlier one, the combo,
        // wins; at 5 against 2 the other skill is next.
        const int next = std::ranges::min(
            candidates, {}, [](int i) { return save().getIntAt(SaveKey::SkillLevels, i) * (i == 0 ? 1 : 2); });
        const int points = save().getInt(SaveKey::SkillPoints);
        session_.tap(fmt::format("lvSkills/@{}", next));
        buy("upgradeButton");
        // A skill that took no points is dropped, or the loop would pick it for ever.
        if (save().getInt(SaveKey::SkillPoints) == points)
            std::erase(candidates, next);
    }
}

// The latest ally comes along, trained to half the hero's level.
void Shopper::trainAlly() {
    const std::vector<int> levels = save().getIntVec(SaveKey::AllyLevels);
    // The index of the last ally with a level above 0: for levels 3, 1, 0, 0 it is 1. With none it
    // comes to -1.
    const auto best = static_cast<int>(levels.rend() - std::find_if(levels.rbegin(), levels.rend(),
                                                                    [](int level) { return level > 0; })) -
                      1;
    const auto isBehind = [&] {
        return save().getIntAt(SaveKey::AllyLevels, best) < save().getInt(SaveKey::PlayerLevel) / 2;
    };
    if (best == kNoAlly || (best == save().getInt(SaveKey::SelectedAlly) && !isBehind()))
        return;
    openPage("goAllyButton");
    session_.tap(fmt::format("ally{}", best));
    if (best != save().getInt(SaveKey::SelectedAlly))
        session_.tap("equipButton");
    // At most three lessons a visit, ending early at the first one that cannot be bought.
    for (int lessons = 0; lessons < 3 && isBehind() && buy("upgradeButton");)
        ++lessons;
}

void Shopper::wearBestEquipment() {
    std::vector<Piece> pieces = Equipment().pieces();
    std::ranges::stable_sort(pieces, std::greater{}, worthOf);
    // From the worst up, so that slots are freed before they are filled.
    for (int rank = static_cast<int>(pieces.size()) - 1; rank >= 0; --rank) {
        // With 3 slots and 5 pieces, ranks 4 and 3 are taken off if worn before ranks 2, 1 and 0
        // are put on. Pieces already as they should be are not touched.
        const bool belongs = rank < save().getInt(SaveKey::EquipmentSlots);
        if (belongs == Equipment().isWorn(pieces[rank].index))
            continue;
        session_.tap(fmt::format("piece{}", pieces[rank].index));
        session_.tap(belongs ? "equipButton" : "unequipButton");
        settleOn("Common");
    }
}

void Shopper::sellSpares() {
    // With 3 pieces worn, selling starts at 11 owned.
    if (const Equipment owned; owned.pieces().size() < owned.wornCount() + kSparesWorthSelling)
        return;
    session_.tap("sellMoreButton");
    for (int equipmentClass = 1; equipmentClass <= 5; ++equipmentClass)
        session_.tap(fmt::format("class{}/checkBox", equipmentClass));
    session_.tap("sellButton");
    session_.tap("yesButton");
    settleOn("Common");
}

// The lowest piece first, for as long as the gold lasts.
void Shopper::upgradeEquipment() {
    for (;;) {
        const Equipment owned;
        std::vector<Piece> pieces = owned.pieces();
        // Built again on each pass, because every upgrade changes both the gold and the levels.
        // What remains is worn, below the highest level and affordable.
        std::erase_if(pieces, [&](const Piece& piece) {
            return !owned.isWorn(piece.index) || piece.level >= InventoryLayer::MAX_LEVEL ||
                   piece.upgradeCost() > save().getInt(SaveKey::Gold);
        });
        if (pieces.empty())
            return;
        const Node* entry =
            session_.find("lvEquipped")->childWithTag(std::ranges::min(pieces, {}, &Piece::level).index);
        const int gold = save().getInt(SaveKey::Gold);
        session_.tap(*entry->find("upgradeButton"));
        // Gold that has not moved means the tap did nothing; without the throw the same piece
        // would be chosen again without end.
        if (save().getInt(SaveKey::Gold) == gold)
            throw Failure("an upgrade that could be paid for was not made");
    }
}

} // namespace playtest
