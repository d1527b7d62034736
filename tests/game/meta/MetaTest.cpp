/*
 * Plays the hub and what hangs on it, quests, shop, wheel, popups and tutorial, in the whole game,
 * and compares the screens with the save and the settings. A test that needs its own tables lays
 * them down before it opens the hub, since launching loads them. After that the tests tap nodes by
 * name or call the managers directly.
 */
#include "app/Navigation.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/files/Settings.h"
#include "engine/render/Clip.h"
#include "engine/render/SpriteFrame.h"
#include "game/support/GameTest.h"
#include "meta/quests/QuestManager.h"
#include "meta/rewards/LuckyWheelLayer.h"
#include "meta/settings/RateDialogLayer.h"
#include "meta/shop/ShopManager.h"
#include "services/AppUtils.h"
#include "ui/TutorialManager.h"

#include <map>
#include <ranges>

using namespace engine;
using testing::ElementsAre;

namespace {

class MetaTest : public GameTest {
protected:
    // The step is stored before launching, so that the game starts with it. With Done no prompt
    // covers the hub, though the day's popups still do.
    void openHub(int storedTutorialStep = TutorialStep::Done) {
        settings::set("tutorial_step", storedTutorialStep);
        launch();
        session.tap("start");
        session.wait(0.2f);
    }

    // Showing the hub anew takes away the popups that came up with it, and they do not return in
    // the same run.
    void openHubWithoutPopups() {
        openHub();
        Navigation::show(Destination::Hub);
    }

    // Makes one quest with a level for each target, and each level pays 7 gems. It has to run
    // before the launch, as the table is laid over the assets.
    static void writeQuests(const std::string& file, QuestItemType type, std::initializer_list<int> targets) {
        std::string levels;
        for (const int target : targets)
            levels +=
                formatText("<dict><key>target</key><integer>%d</integer><key>bonus</key><integer>7</integer>"
                           "<key>icon</key><string>ico-quest-0</string><key>type</key><integer>1</integer></dict>",
                           {target});
        writePlist(file,
                   formatText("<array><dict><key>title</key><string>level</string><key>type</key><integer>%d</integer>"
                              "<key>items</key><array>%s</array></dict></array>",
                              {static_cast<int>(type), levels}));
    }

    std::string textAt(const std::string& path) const { return dynamic_cast<Label&>(*session.find(path)).text(); }
};

TEST_F(MetaTest, EnterStartsAsAClickDoesOnceTheGameHasLoaded) {
    settings::set("tutorial_step", TutorialStep::Done);
    // Not the fixture's launch(), which would wait for the start button: the first Enter has to
    // come too early and do nothing.
    session.launch();
    session.press(Key::Enter);
    session.step(2);
    EXPECT_EQ(session.topScene(), "Start");
    ASSERT_TRUE(session.waitFor([&] { return session.find("start")->isVisible(); }, 10));
    session.press(Key::Enter);
    session.wait(0.2f);
    EXPECT_TRUE(layers().getLayerByName("Common"));
}

TEST_F(MetaTest, AQuestOvershootsOnceThenWaitsForItsClaim) {
    writeQuests("configs/daily-quests.plist", QuestItemType::KillEnemies, {10, 20});
    writeQuests("configs/achievements.plist", QuestItemType::CompleteDailyQuests, {5});
    openHub();
    const QuestItem& kills = quests().list(QuestType::DailyQuest).at(0);
    // 9 counts in full and 3 passes the target of 10, to 12; from there the quest waits for its
    // claim and the 50 is lost.
    for (const int amount : {9, 3, 50})
        quests().updateQuest(QuestItemType::KillEnemies, amount);
    EXPECT_EQ(kills.progress, 12);

    EXPECT_TRUE(quests().claimQuest(0, QuestType::DailyQuest));
    // One record of 16 little-endian bytes: 10 from byte 0 on, and a 1 from byte 8 on after the
    // first claim.
    EXPECT_THAT(save().getData(SaveKey::DailyQuestProgress),
                ElementsAre(10, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(quests().claimQuest(0, QuestType::DailyQuest));
    EXPECT_FALSE(quests().claimQuest(0, QuestType::DailyQuest));
    EXPECT_EQ(kills.getCurrentTarget(), 20);
    // Two claims paid 7 gems each, and each counted once towards the achievement, now at 2 of 5.
    // The third claim found no level left.
    EXPECT_EQ(save().getInt(SaveKey::Gem), 14);
    EXPECT_EQ(quests().list(QuestType::Achievement).at(0).progress, 2);
}

TEST_F(MetaTest, SavedQuestRecordsOfAnyLengthLoad) {
    save().init();
    SaveDatabase::Bytes records(16 + 5, 0x7f); // one record with a level far past the last, and part of another
    save().setData(SaveKey::AchievementProgress, records);
    openHubWithoutPopups();
    const std::vector<QuestItem>& list = quests().list(QuestType::Achievement);
    // The level is brought back to the last one and the quest counts as completed. The 5 bytes
    // over make no record, so the second quest starts at 0.
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[0].currentLevel, list[0].levels.size() - 1);
    EXPECT_EQ(list[1].progress, 0);
}

TEST_F(MetaTest, AStageQuestNamesItsStageAndNeedsItCleared) {
    writeQuests("configs/achievements.plist", QuestItemType::CompleteStage, {57});
    openHubWithoutPopups();
    session.tap("goQuestButton");
    // Stages are counted from 0 and run on through the difficulties: 57 = 50 + 7 lies in the
    // second fifty, so it reads as 1, 8 and hard.
    EXPECT_EQ(textAt("lvAchiev/desc"), trf("key_achiev_complete_target_desc", 1, 8, tr("key_button_hard")));
    // With 57 cleared, 0 to 56 are done and the quest's own stage is still open; with 58 it can be
    // claimed.
    for (const int cleared : {57, 58}) {
        save().setInt(SaveKey::StagesCleared, cleared);
        EXPECT_EQ(quests().claimableCount(), cleared - 57);
    }
}

TEST_F(MetaTest, ASpecialOfferAddsItsBonusInTheCurrentLanguage) {
    writeAsset("languages/language_de.json", R"({"key_gem_count": "Juwel|Juwelen"})");
    openHub();
    ShopItem offer{
        .tab = ShopItemTab::SpecialOffer, .name = "level", .salePercent = 20, .effects = {{ShopEffect::AddGem, 15}}};
    // 20 percent of 15 is 3 more gems, so 18 in all. The title names only these 3, in their plural
    // form, and follows a language chosen after the offer was made.
    offer.applyEffects();
    EXPECT_EQ(save().getInt(SaveKey::Gem), 18);
    LanguageManager::_singleton->setCurrent(1);
    EXPECT_EQ(offer.title(), "Level + 3 Juwelen");
}

// At full speed the strip runs 50 a frame past a stop band 20 wide, so the prize may run past it; but it stops only
// inside it, whatever place the idle strip had reached when the spin was paid, and within a few laps.
TEST_F(MetaTest, TheWheelStopsOnlyWithItsPrizeInTheBandAndSoonShowsWhatItPaid) {
    openHubWithoutPopups();
    // To either side of the middle, which is x = 0: half of the band's 20.
    constexpr float kStopBand = 10;
    constexpr int kIdlePlaces = 20; // the idle strip runs 2.5 a frame: this many frames meet every place of a step
    constexpr int kLongestSpin = 60 * 15 / 2; // speeding up, full speed, three laps at most, and settling
    const auto centres = [](const std::vector<Node*>& icons) {
        std::vector<float> xs;
        for (const Node* icon : icons)
            xs.push_back(icon->x() + icon->size().width / 2);
        return xs;
    };
    for (int idleFrames = 0; idleFrames < kIdlePlaces; ++idleFrames) {
        SCOPED_TRACE(idleFrames);
        save().setInt(SaveKey::FreeSpinsUsed, 0);
        session.tap("btn-lucky-wheel");
        session.step(idleFrames);
        const auto strip = std::ranges::find_if(session.find("parentNode")->children(), [](const Ref<Node>& child) {
            return dynamic_cast<Clip*>(child.get());
        });
        std::vector<Node*> icons; // in table order, before the winner is lifted above the others
        for (const Ref<Node>& icon : (*strip)->children())
            icons.push_back(icon.get());
        const int gold = save().getInt(SaveKey::Gold), gems = save().getInt(SaveKey::Gem);
        session.tap("btnFree");

        std::vector<float> before = centres(icons), atStop;
        int frames = 0;
        for (; session.topScene() != "Dialog" && frames < kLongestSpin; ++frames) {
            session.step();
            const std::vector<float> now = centres(icons);
            const int still = static_cast<int>(std::ranges::count_if(std::views::iota(size_t{0}, icons.size()),
                                                                     [&](size_t i) { return now[i] == before[i]; }));
            // Exact equality finds the first frame over which all icons but one stood still. The
            // strip had then stopped at the earlier positions, before the winner slid to the
            // middle, so those are the ones kept.
            if (atStop.empty() && still == std::ssize(icons) - 1) // all but the winner, which settles
                atStop = before;
            before = now;
        }
        ASSERT_LT(frames, kLongestSpin) << "the wheel never stopped";
        const std::vector<float> atRest = centres(icons);
        // The icons were gathered in table order, so the place of the one nearest to the middle is
        // also its row in LuckyRewards.
        const auto winner = std::ranges::min_element(atRest, {}, [](float x) { return std::abs(x); }) - atRest.begin();
        EXPECT_NEAR(atRest[winner], 0, 0.01f);
        ASSERT_FALSE(atStop.empty());
        EXPECT_LE(std::abs(atStop[winner]), kStopBand) << "it slid onto the prize from outside the band";

        const Config& prize = configRow(ConfigType::LuckyRewards, static_cast<int>(winner));
        const auto paid = static_cast<DailyRewardType>(prize.getInt("type"));
        EXPECT_THAT(textAt("msgText"), testing::HasSubstr(Commons::rewardAmountText(prize)));
        // Only the currency of the prize may have grown; a prize of another type leaves both as
        // they were.
        EXPECT_EQ(save().getInt(SaveKey::Gold) - gold, paid == DailyRewardType::Gold ? prize.getInt("value") : 0);
        EXPECT_EQ(save().getInt(SaveKey::Gem) - gems, paid == DailyRewardType::Gem ? prize.getInt("value") : 0);
        session.tap("okButton");
        session.press(Key::Back);
        session.wait(0.2f);
    }
}

TEST_F(MetaTest, TheWheelAndTheThirdChestKeepTheirOdds) {
    openHub();
    constexpr int kSpins = 20000, kChests = 600;
    std::map<int, int> rows, classes;
    for (int i = 0; i < kSpins; ++i)
        ++rows[LuckyWheelLayer::randomReward()];
    // The row counts up beside the percentages, which add up to 100. Over 20000 spins one point is
    // about four standard deviations for the likeliest rows.
    for (int row = 0; const int percent : {10, 10, 10, 10, 10, 15, 10, 5, 15, 5})
        EXPECT_NEAR(100.0 * rows[row++] / kSpins, percent, 1);

    // One item with the same effect 600 times over opens all the chests in a single call.
    ShopItem chest{.effects = std::vector(kChests, std::pair{ShopEffect::AddEquipment, 3})};
    chest.applyEffects();
    for (const int id : save().getIntVec(SaveKey::EquipmentIds))
        ++classes[configRow(ConfigType::Equipments, id).getInt("class")];
    // Runs through classes 1 to 5, the first expected at 0 percent. With only 600 draws the
    // tolerance is wider than for the wheel.
    for (int classNumber = 1; const int percent : {0, 25, 50, 15, 10})
        EXPECT_NEAR(100.0 * classes[classNumber++] / kChests, percent, 5);
}

TEST_F(MetaTest, TheShippedTablesKeepTheirRules) {
    openHub();
    constexpr int kHighestSalePercent = 70;
    for (int tab = 0; tab <= static_cast<int>(ShopItemTab::Equip); ++tab)
        for (const size_t id : shop().getItemIdsByTab(static_cast<ShopItemTab>(tab))) {
            const ShopItem& item = shop().getItemById(id);
            SCOPED_TRACE(item.name);
            EXPECT_TRUE(sheets::hasFrame(item.icon));
            const bool isRepeatable = item.type != ShopItem::kOneTime && item.type != ShopItem::kVideo;
            // The price must beat the gems given even with the highest bonus: an item that gives
            // 100 has to cost more than 170, or buying it over and over would make gems from
            // nothing. A repeatable item with a price of 0 fails too, as 0 > 0 is false.
            EXPECT_TRUE(!isRepeatable ||
                        item.gem * 100 > item.getEffectValue(ShopEffect::AddGem) * (100 + kHighestSalePercent));
        }
    std::set<QuestItemType> counted;
    for (const QuestType type : {QuestType::Achievement, QuestType::DailyQuest})
        for (const QuestItem& quest : quests().list(type)) {
            SCOPED_TRACE(quest.title);
            counted.insert(quest.type);
            for (size_t level = 1; level < quest.levels.size(); ++level) {
                EXPECT_GT(quest.getTarget(level), quest.getTarget(level - 1));
                EXPECT_EQ(quest.levels[level].bonusType, quest.levels[0].bonusType);
            }
        }
    // Achievements and daily quests together use ten different types; a table that drops or adds
    // one shows here.
    EXPECT_EQ(counted.size(), 10);
}

TEST_F(MetaTest, EveryHeroFindsItsPicturesAndTextsOnEveryPage) {
    openHubWithoutPopups();
    for (int hero = 0; hero < kPlayerTypeCount; ++hero) {
        save().setInt(SaveKey::SelectedCharacter, save().currentCharacter = hero);
        Navigation::show(Destination::Characters);
        Navigation::show(Destination::Hub);
        // goSkillButton comes last, because the rows tapped next are on its page.
        for (const char* tab : {"goEquipButton", "goAllyButton", "goShopButton", "goQuestButton", "goSkillButton"})
            session.tap(tab);
        for (size_t skill = 0; skill < configRows(ConfigType::Skills).size(); ++skill)
            session.tap("lvSkills/@" + std::to_string(skill));
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

// Killed after a purchase was saved and before its setting was: the next run brings the setting level with the save.
TEST_F(MetaTest, PaidSettingsThatAKillLeftBehindCatchUp) {
    constexpr int kNoAdsItem = 9;
    save().init();
    // The save knows of the purchase and of the gift, while is_no_ads and fb_gift_received are
    // still unset.
    save().setIntVec(SaveKey::BoughtShopItems, {kNoAdsItem});
    save().setInt(SaveKey::FanPageGiftPaid, 1);
    save().setInt(SaveKey::Gem, 7);
    openHubWithoutPopups();
    EXPECT_TRUE(AppUtils::isNoAds());
    EXPECT_TRUE(settings::getBool("is_no_ads", false));

    EXPECT_TRUE(session.find("ic-fb")->isVisible());
    session.tap("btn-fb");
    session.wait(0.2f);
    EXPECT_EQ(session.topScene(), "Common"); // no second gift
    EXPECT_EQ(save().getInt(SaveKey::Gem), 7);
    EXPECT_TRUE(settings::getBool("fb_gift_received", false));
}

TEST_F(MetaTest, ThePopupsOfTheDayComeOnceARun) {
    openHub();
    EXPECT_EQ(layers().stack().size(), 3);
    EXPECT_EQ(session.topScene(), "DailyReward");
    Navigation::show(Destination::Hub);
    session.wait(0.2f);
    EXPECT_EQ(session.topScene(), "Common");
}

TEST_F(MetaTest, TheWeeklyCountdownCatchesUpAfterTheBackground) {
    openHub();
    // Leaves 26 hours and 30 seconds of the week. The text shows the 2 hours beyond the full day,
    // and the spare seconds keep it from dropping to 01:59.
    session.now += 7 * 86400 - 26 * 3600 - 30;
    session.visitBackground();
    EXPECT_THAT(textAt("timeText"), testing::StartsWith("02:00:"));
}

TEST_F(MetaTest, TheRatingDialogRemembersEarlierAnswers) {
    openHub();
    // The stored answer, and the first mode that still asks after it.
    for (const auto& [answer, firstMode] : {std::pair{-1, 0}, {1, 1}, {2, 2}, {0, 3}}) {
        settings::set("rate_me", answer);
        // Modes end at 2, so a first mode of 0 means that all of them ask and 3 that none does.
        // create() gives null where it does not ask.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(RateDialogLayer::create(mode) != nullptr, mode >= firstMode) << answer << " " << mode;
    }
}

TEST_F(MetaTest, ATrialIsFoughtOnTheNewestStageWithoutPowerUps) {
    openHub();
    // Levels count from 0: after 63 cleared stages the newest is 63. With all 150 cleared there is
    // no further one, so it stays at the last, 149.
    for (const auto& [cleared, level] : {std::pair{63, 63}, {150, 149}}) {
        save().setInt(SaveKey::StagesCleared, cleared);
        stages().addPowerUp(kPowerUpAtk);
        Navigation::loadAndShow(Destination::Characters);
        session.until("SelectCharacter");
        session.tap("warrius/button");
        session.tap("tryButton");
        EXPECT_EQ(stages().getCurrentStageLevel(), level);
        EXPECT_TRUE(stages().isTrial && stages().powerUps.empty());
    }
}

TEST_F(MetaTest, TheTutorialResumesAtTheBattleButtonAndSkipsInTwoHalves) {
    openHub(TutorialStep::Step3);
    EXPECT_EQ(session.find("button")->position(), session.find("playButton")->worldBounds().center());
    session.tap("skip");
    // Skipping the first half jumps to Step6. The second half is about equipment, so it waits
    // until an item is owned.
    EXPECT_EQ(settings::getInt("tutorial_step", 0), TutorialStep::Step6);
    Navigation::show(Destination::Hub);
    EXPECT_FALSE(tutorial().overlay); // nothing to wear yet

    save().setIntVec(SaveKey::EquipmentIds, {0});
    Navigation::show(Destination::Hub);
    session.tap("button");
    EXPECT_EQ(session.find("button")->position(), session.find("piece0")->worldBounds().center());
    session.tap("skip");
    EXPECT_EQ(settings::getInt("tutorial_step", 0), TutorialStep::Done);
}

} // namespace
