/*
 * Pins down the rules for tables, stats, rewards, stages and texts by worked numbers. Many tests
 * write small plist or JSON files first and then load the singletons, since the loaders read
 * whatever files are there at that moment; others use the tables as they are. From there a test
 * changes the save, the clock or the current language and compares what the game's own functions
 * return. The last test needs no session, as it calls only plain text functions.
 */
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/files/Settings.h"
#include "game/support/GameTest.h"
#include "platform/Device.h"
#include "services/Calendar.h"
#include "services/Utils.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Numbers are written as reals with six decimals, so 1.5 becomes "1.500000". Keys go in unescaped
// and must hold no XML markup.
std::string record(std::initializer_list<std::pair<const char*, double>> numbers) {
    std::string xml = "<dict>";
    for (const auto& [key, value] : numbers)
        xml += "<key>" + std::string(key) + "</key><real>" + std::to_string(value) + "</real>";
    return xml + "</dict>";
}

// Position 7 is just behind "<array>", so each level of the recursion puts one more copy there: a
// count of 2 gives "<array>", the item twice, "</array>". The count must not be negative, or the
// recursion would not end.
std::string list(const std::string& item, int count = 1) {
    return count == 0 ? "<array></array>" : list(item, count - 1).insert(7, item);
}

class Rules : public GameTest {
protected:
    // Replaces five tables by tiny ones with round numbers, so that expected values can be worked
    // out by hand. The files must be written before the load at the end, which reads them.
    void loadSmallTables() {
        writePlist("configs/commons.plist",
                   record({{"charUpHp", 10}, {"charExpPow", 1.5}, {"charExpMul", 10}, {"charExpAdd", 100}}));
        writePlist("configs/ally-bases.plist", list(record({{"hp", 100}, {"atk", 20}, {"passiveHp", 5}}), 3));
        writePlist("configs/equipments.plist", list(record({{"hp", 10}, {"goldUpgrade", 100}}), 2));
        writePlist("configs/costumes.plist", list(list(record({{"hp", 100}, {"spd", 300}}))));
        writePlist("configs/daily-rewards.plist", list(record({{"type", 10}, {"value", 4}})));
        save().init();
        ConfigManager::_singleton->load();
    }
};

TEST_F(Rules, TablesAreWidenedToEveryClassAndRewardsNamed) {
    loadSmallTables();
    using Numbers = Config::ByKey<double>;
    // Three rows were written, so row 8 is the third ally in class 3 (8 / 3 + 1). Its hp, atk and
    // passiveHp are 1.4 times the written ones, while def and spd appear though they were not
    // written. Whole maps are compared, so an extra key fails as well.
    EXPECT_EQ(configRow(ConfigType::AllyBases, 8).numbers,
              (Numbers{{"class", 3}, {"hp", 140}, {"atk", 28}, {"def", 0}, {"spd", 350}, {"passiveHp", 7}}));
    // With two written rows, row 9 is the second item in class 5 (9 / 2 + 1), and both of its
    // written numbers are 31 times as large.
    EXPECT_EQ(configRow(ConfigType::Equipments, 9).numbers,
              (Numbers{{"class", 5}, {"hp", 310}, {"goldUpgrade", 3100}, {"levelIncrease", 10}}));
    EXPECT_EQ(configRow(ConfigType::Equipments, 9).getString("icon"), "equip-2");
    EXPECT_EQ(configRow(ConfigType::DailyRewards, 0).getString("icon"), "ic-daily-class-2");
    EXPECT_EQ(configRow(ConfigType::DailyRewards, 0).getString("avatar"), "ic-daily-ally-mage");
}

// Each step changes one thing in the save and reads the hp again, so a failure shows which part of
// the sum is off.
TEST_F(Rules, StatsAddLevelThenAllyThenEquipment) {
    loadSmallTables();
    save().setInt(SaveKey::PlayerLevel, 5);
    // The costume gives 100 and level 5 adds four steps of 10, as level 1 is the start.
    EXPECT_EQ(Commons::getPlayerStats().getInt("hp"), 140);
    save().setInt(SaveKey::SelectedAlly, 0);
    // The ally's passiveHp of 5 works as a percentage on the levelled value: 140 * 1.05 = 147.
    EXPECT_EQ(Commons::getPlayerStats().getInt("hp"), 147);
    save().setIntVec(SaveKey::EquipmentIds, {2, 999});
    save().setIntVec(SaveKey::EquipmentLevels, {3, 1});
    // These are positions in the two lists above, not equipment ids. Position 0 is id 2 at level
    // 3, position 1 is id 999, which has no row, and position 7 is past the end.
    save().setIntVec(SaveKey::EquippedItems, {0, 1, 7}); // the last two lead nowhere
    // The 24 is added after the ally's share. Added before it, the sum would be 164 * 1.05, about
    // 172, instead of 171.
    EXPECT_EQ(Commons::getPlayerStats().getInt("hp"), 147 + 24);

    // Level 3 is two steps of 10 percent: 37 * 1.2 = 44.4, cut to 44.
    EXPECT_EQ(Commons::levelledValue(37, 10, 3), 44);
    EXPECT_EQ(Commons::goldSellFormula(100, 10, 3), 183);
    EXPECT_EQ(Commons::expForNextLevel(3), 157);
}

TEST_F(Rules, RewardsLandInTheSave) {
    loadSmallTables();
    // Ally 4 is owned at level 2 beforehand, so claiming it below shows that an unlock does not
    // reset a level.
    save().setIntAt(SaveKey::AllyLevels, 4, 2);
    // The first pair is spelled out because the type of the others is deduced from it.
    for (const auto& [type, value] : {std::pair{DailyRewardType::PowerUpAll, 1},
                                      {DailyRewardType::PowerUpGold, 2},
                                      {DailyRewardType::AllyUnlocked, 4},
                                      {DailyRewardType::AllyUnlocked, 0},
                                      {DailyRewardType::EquipmentUnlocked, 2},
                                      {DailyRewardType::EquipmentUnlocked, 6}})
        Commons::claimDailyReward(type, value);
    // One of each from the first reward, then two more of the last kind.
    EXPECT_THAT(save().getIntVec(SaveKey::PowerUpCounts), ElementsAre(1, 1, 1, 1, 3));
    EXPECT_THAT(save().getIntVec(SaveKey::AllyLevels), ElementsAre(1, 0, 0, 0, 2, 0, 0, 0, 0));
    // Reward value 2 may give either of two ids, hence the choice. Value 6 adds nothing, so a
    // single entry remains in both lists.
    EXPECT_THAT(save().getIntVec(SaveKey::EquipmentIds), ElementsAre(testing::AnyOf(2, 3)));
    EXPECT_THAT(save().getIntVec(SaveKey::EquipmentLevels), ElementsAre(1));

    EXPECT_TRUE(Commons::checkDailyReward());
    save().setString(SaveKey::DailyRewardTime, Calendar::toText(Calendar::now()));
    EXPECT_FALSE(Commons::checkDailyReward());
    // Moves the session's clock by a full day instead of waiting; the stored time stays as it was.
    session.now += 24 * 60 * 60;
    EXPECT_TRUE(Commons::checkDailyReward());
}

TEST_F(Rules, StagesAreWalkedWaveByWaveAndPayByLevel) {
    launch();
    stages().setCurrentStageIndex(9);
    EXPECT_EQ(stages().getCurrentExpReward(), 1218);
    EXPECT_EQ(stages().getCurrentGoldReward(), 2800);
    // There is no stage to go on to after index 9.
    EXPECT_FALSE(stages().setNextStage());
    stages().reset();
    // After a reset no fight point is chosen yet, so there is no wave to give.
    EXPECT_EQ(stages().getNextWave(), nullptr);
    int waves = 0;
    // The outer loop moves to the next fight point and the inner one draws its waves. The
    // last-wave test comes first, so that no further wave is asked for once the last is reached.
    while (stages().setNextFightPoint())
        while (!stages().isLastWave() && stages().getNextWave())
            ++waves;
    EXPECT_EQ(waves, stages().getCurrentStage().getTotalWave());
}

TEST_F(Rules, AMissingRequiredKeyStopsTheLaunch) {
    // The record has a type but no fightPoints, which is the key that the message must name after
    // the file.
    writePlist("configs/zones/zone-2/stage-3.plist", record({{"type", 0}}));
    EXPECT_THAT([&] { session.launch(); },
                testing::ThrowsMessage<engine::DataError>(testing::ContainsRegex("zone-2/stage-3.plist.*fightPoints")));
}

TEST_F(Rules, TextsFallBackToEnglishThenToTheKey) {
    writeAsset("languages/language_en.json", R"({"a": "A", "b": "B"})");
    writeAsset("languages/language_de.json", R"({"a": "Ä", "b": 7})");
    // No language has the index 99, so loading must fall back to index 0. The setting has to be
    // stored before the load.
    engine::settings::set("game_language", 99);
    LanguageManager::_singleton->load();
    EXPECT_EQ(LanguageManager::_singleton->current, 0u);
    LanguageManager::_singleton->setCurrent(1);
    // "a" is found in German, "b" is a number there and so comes from English, and "c" is in
    // neither and stands for itself.
    EXPECT_EQ(tr("a") + tr("b") + tr("c"), "ÄBc");
}

TEST_F(Rules, CountedNamesTakeTheFormThatTheirLanguageGivesTheCount) {
    writeAsset("languages/language_en.json", R"({"gem": "gem|gems"})");
    writeAsset("languages/language_ru.json", R"({"gem": "самоцвет|самоцвета|самоцветов"})");
    writeAsset("languages/language_fr.json", R"({"gem": "gemme|gemmes"})");
    writeAsset("languages/language_jp.json", R"({"gem": "ジェム"})");
    writeAsset("languages/language_de.json", R"({"gem": "Juwelen"})");
    LanguageManager::_singleton->load();
    // The form is picked at the time of the call, so the same helper serves after each change of
    // language.
    const auto counted = [](int count) { return std::to_string(count) + " " + trCounted("gem", count); };
    // The count 0 separates English from French, which uses the singular for it, and 21 separates
    // English from Russian, which goes by the last digit.
    const std::pair<unsigned, std::vector<std::string>> expected[]{
        {0, {"0 gems", "1 gem", "2 gems", "21 gems"}},
        {8, {"0 самоцветов", "1 самоцвет", "2 самоцвета", "21 самоцвет"}},
        {11, {"0 gemme", "1 gemme", "2 gemmes", "21 gemmes"}},
        {5, {"0 ジェム", "1 ジェム", "2 ジェム", "21 ジェム"}},
        {1, {"0 Juwelen", "1 Juwelen", "2 Juwelen", "21 Juwelen"}}, // one form serves for all
    };
    for (const auto& [language, texts] : expected) {
        LanguageManager::_singleton->setCurrent(language);
        EXPECT_THAT((std::vector{counted(0), counted(1), counted(2), counted(21)}), ElementsAreArray(texts));
    }
    LanguageManager::_singleton->setCurrent(8);
    // In Russian, counts ending in 11 to 14 take the third form whatever their last digit: 111
    // takes it, while 122 ends in 22 and takes the second.
    for (const auto& [count, text] : {std::pair{4, "4 самоцвета"},
                                      {5, "5 самоцветов"},
                                      {11, "11 самоцветов"},
                                      {12, "12 самоцветов"},
                                      {111, "111 самоцветов"},
                                      {122, "122 самоцвета"}})
        EXPECT_EQ(counted(count), text);
}

TEST_F(Rules, RewardsAreWordedAsTheirLanguageCountsThem) {
    LanguageManager::_singleton->load();
    ConfigManager::_singleton->load();
    // Takes the first row of the type, looking in the lucky rewards before the daily ones. The row
    // is a copy, so changing its value leaves the table alone for later cases.
    const auto reward = [](DailyRewardType type, int amount) {
        for (const ConfigType table : {ConfigType::LuckyRewards, ConfigType::DailyRewards})
            for (Config row : configRows(table))
                if (row.getInt("type") == static_cast<int>(type)) {
                    row.numbers["value"] = amount;
                    return Commons::rewardAmountText(row);
                }
        // This text matches no expected wording, so a type without a row fails with a readable
        // reason.
        return std::string("no such reward");
    };
    using enum DailyRewardType;
    // The cases cover wordings that a plain "number name" pattern would get wrong: a number behind
    // the name, a counter joined to it as in "20개", and "x2" behind names that are not inflected.
    const std::tuple<unsigned, DailyRewardType, int, std::string> expected[]{
        {0, Gold, 3000, "3000 Gold"},
        {0, Gem, 1, "1 Gem"},
        {0, SkillPoint, 1, "1 Skill point"},
        {0, PowerUpAtk, 2, "2 Attack boosts"},
        {0, PowerUpExp, 1, "1 Double experience boost"},
        {0, PowerUpAll, 3, "3 of every power-up"},
        {8, Gold, 3000, "3000 золота"},
        {8, Gem, 25, "25 самоцветов"},
        {8, Gem, 22, "22 самоцвета"},
        {8, SkillPoint, 1, "1 очко навыков"},
        {8, PowerUpHp, 2, "Усиление здоровья x2"},
        {6, Gold, 3000, "골드 3000"},
        {6, Gem, 20, "보석 20개"},
        {6, SkillPoint, 1, "스킬 포인트 1개"},
        {6, PowerUpAll, 3, "모든 부스트 3개씩"},
        {11, Gem, 1, "1 Gemme"},
        {11, Gem, 25, "25 Gemmes"},
        {11, SkillPoint, 2, "2 points de compétence"},
        {2, Gold, 2000, "2000 de oro"},
        {2, PowerUpAtk, 2, "2 potenciadores de ataque"},
        {5, PowerUpGold, 2, "ゴールド2倍 x2"},
    };
    for (const auto& [language, type, amount, text] : expected) {
        LanguageManager::_singleton->setCurrent(language);
        EXPECT_EQ(reward(type, amount), text) << language;
    }
}

// A plain space before a mark would let a line break there and strand the mark on the next line;
// U+00A0 forbids the break.
TEST_F(Rules, FrenchKeepsItsMarksOnTheLineOfTheirWord) {
    writeAsset("languages/language_en.json", R"({"end_in": "Ends in", "ready": "Ready ? Go !"})");
    writeAsset("languages/language_fr.json", R"({"end_in": "Fin dans", "ready": "Prêt ? Allez !"})");
    LanguageManager::_singleton->load();
    EXPECT_EQ(trLabelled("end_in", "02:15"), "Ends in: 02:15");
    EXPECT_EQ(tr("ready"), "Ready ? Go !"); // only French asks for it
    LanguageManager::_singleton->setCurrent(11);
    // The colon comes from trLabelled and not from the text, so it needs the same treatment as the
    // marks inside texts.
    EXPECT_EQ(trLabelled("end_in", "02:15"), "Fin dans\u00A0: 02:15");
    EXPECT_EQ(tr("ready"), "Prêt\u00A0? Allez\u00A0!");
}

TEST(Texts, FormatsThatDoNotFitStandAsTheyAre) {
    EXPECT_EQ(formatText("%d%% of %s", {5, "gold"}), "5% of gold");
    // Here a text meets a number conversion, a second argument is lacking, a conversion is
    // unknown, and a percent sign ends the format. In each case the format comes back unchanged.
    for (const char* format : {"%d", "%s %s", "%n", "100%"})
        EXPECT_EQ(formatText(format, {"text"}), format);
    // An empty part between two separators is kept, but the one after the final separator is
    // dropped.
    EXPECT_THAT(Utils::parseString("a,,b,", ','), ElementsAre("a", "", "b"));
    // The language part usually decides, with "ja" and "id" mapped to other codes, but for Chinese
    // the region does: CN gives "cn" and HK gives "tw".
    for (const auto& [locale, code] :
         {std::pair{"ja_JP.UTF-8", "jp"}, {"id_ID", "in"}, {"zh_CN", "cn"}, {"zh_HK", "tw"}, {"pt_BR", "pt"}})
        EXPECT_EQ(platform::languageCodeOfLocale(locale), code);
}

} // namespace
