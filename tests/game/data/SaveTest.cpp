/*
 * Checks the save database from several sides: the tests write through the game's save object and
 * read back through it, as raw bytes, or over a second SQLite connection that gives the key
 * itself. Some bend the clock, the disk limit or the file beforehand, and then init() or a launch
 * has to cope. Values are set only after one of those two has run.
 */
#include "app/BuildSettings.h"
#include "data/SaveManager.h"
#include "engine/files/Settings.h"
#include "game/support/GameTest.h"
#include "services/Calendar.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kDay = 24 * 60 * 60;

class Save : public GameTest {
protected:
    static std::string file() { return engine::files::writableDirectory() + SaveManager::kFileName; }

    static std::string contents() {
        std::ifstream stream(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // As any other tool with the codec and the passphrase would ask.
    static std::string query(const std::string& sql) {
        sqlite3* database = nullptr;
        std::string result;
        sqlite3_open(file().c_str(), &database);
        // Rows come back run together, first column only and with no separator, so a query must
        // not yield NULL there. The 0 tells SQLite to go on to the next row. Errors are not
        // reported: a failed statement shows as an empty or shorter result.
        const auto append = [](void* text, int, char** values, char**) {
            return *static_cast<std::string*>(text) += values[0], 0;
        };
        // The key has to come before the first statement that reads the file.
        sqlite3_exec(database, ("PRAGMA key='" + std::string(build::kSavePassphrase) + "';").c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_exec(database, sql.c_str(), append, &result, nullptr);
        sqlite3_close(database);
        return result;
    }
};

TEST_F(Save, IsEncryptedAndKeepsTheStatedEncodings) {
    save().init();
    // Comes back as 999999999.0: the amount is capped there and kept as a REAL.
    save().setInt(SaveKey::Gem, 2'000'000'000);
    save().setString(SaveKey::DailyRewardTime, "1'); DROP TABLE DATA; --");
    // Character 2 has the table CHAR_3. Its 0 and the added 2 form a blob of little-endian
    // four-byte numbers, 00000000 02000000, while CHAR_1 keeps only its 0.
    save().currentCharacter = 2;
    save().addInt(SaveKey::OwnedCostumes, 2);
    EXPECT_THAT(contents(), testing::Not(HasSubstr("CREATE TABLE")));
    EXPECT_EQ(query("SELECT typeof(VALUE) || VALUE FROM DATA WHERE KEY IN (1, 32)"),
              "real999999999.0text1'); DROP TABLE DATA; --");
    EXPECT_EQ(query("SELECT hex(VALUE) FROM CHAR_3"), "0000000002000000");
    EXPECT_EQ(query("SELECT hex(VALUE) FROM CHAR_1"), "00000000");
}

TEST_F(Save, MissingShortAndWildValuesReadAsDefaults) {
    save().init();
    EXPECT_EQ(save().getInt(SaveKey::Gold, 5), 5);
    query("DELETE FROM DATA WHERE KEY = 14");
    EXPECT_EQ(save().getInt(SaveKey::SkillPoints), 1);
    save().setIntVec(SaveKey::OwnedCharacters, {});
    EXPECT_THAT(save().getIntVec(SaveKey::OwnedCharacters), ElementsAre(0));
    // The list has five places: 9 is out of range and becomes 0, and the rest is filled up with 0.
    save().setIntVec(SaveKey::SelectedCostumes, {2, 9});
    EXPECT_THAT(save().getIntVec(SaveKey::SelectedCostumes), ElementsAre(2, 0, 0, 0, 0));
    save().setInt(SaveKey::SelectedCharacter, 5);
    save().setInt(SaveKey::SelectedAlly, 9);
    EXPECT_EQ(save().getInt(SaveKey::SelectedCharacter), 0);
    EXPECT_EQ(save().getInt(SaveKey::SelectedAlly), kNoAlly);
    save().setIntVec(SaveKey::EquipmentIds, std::vector(1000, 3));
    EXPECT_EQ(save().getIntVec(SaveKey::EquipmentIds).size(), 1000u);
}

TEST_F(Save, AFileWithoutTablesIsSetUpAsANewDay) {
    std::ofstream{file()};
    engine::settings::set("today_time", Calendar::toText(Calendar::now()));
    save().init();
    EXPECT_EQ(query("SELECT count(*) FROM sqlite_master"), "6");
    EXPECT_GT(Calendar::fromText(save().getString(SaveKey::WeeklyRewardTime)), Calendar::now());
}

TEST_F(Save, ADayResetsWhicheverWayTheClockMoves) {
    // A 0 from here means that init() took the launch for a new day and cleared the used spin.
    const auto launchAfter = [&](int seconds) {
        save().setInt(SaveKey::FreeSpinsUsed, 1);
        session.now += seconds;
        save().init();
        return save().getInt(SaveKey::FreeSpinsUsed);
    };
    const auto weekEnd = [] { return Calendar::fromText(save().getString(SaveKey::WeeklyRewardTime)); };
    save().init();
    const std::time_t firstWeekEnd = weekEnd();
    EXPECT_EQ(launchAfter(1), 1);
    EXPECT_EQ(launchAfter(kDay), 0);
    // Now almost a day before the first launch: the day is reset, but the end of the week stays.
    EXPECT_EQ(launchAfter(-2 * kDay), 0);
    EXPECT_EQ(weekEnd(), firstWeekEnd);
    EXPECT_EQ(launchAfter(20 * kDay), 0);
    EXPECT_EQ(weekEnd(), Calendar::later(Calendar::now(), 7, 0));
    EXPECT_THAT(save().getInt(SaveKey::SalePercent), testing::AnyOf(20, 30, 40, 50, 70));
}

TEST_F(Save, ADamagedFileIsReportedOnceAndLeftAsItWas) {
    const std::string garbage(5000, 'x');
    std::ofstream(file()) << garbage;
    testing::internal::CaptureStderr();
    launch();
    save().setInt(SaveKey::Gold, 5);
    // The whole output has to match, so exactly one line: setInt above must not report a second
    // time.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*data.db[^\n]*\n"));
    EXPECT_NE(engine::runtime().overlay().child("alert"), nullptr);
    EXPECT_EQ(save().getIntVec(SaveKey::StageStars).size(), 150u);
    EXPECT_EQ(save().getInt(SaveKey::PlayerLevel), 1);
    EXPECT_EQ(contents(), garbage);
}

TEST_F(Save, AFullDiskKeepsNoHalfOfATransaction) {
    launch();
    save().setInt(SaveKey::Gem, 50);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // No write may take the file past its present size. Unless SIGXFSZ is ignored, such a write
    // would end the process instead of failing. Only the soft limit is lowered, so it can be
    // raised again.
    const rlimit full{contents().size(), limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    int mirrored = 0; // what followed the save
    {
        const SaveManager::Transaction purchase;
        save().setInt(SaveKey::Gem, 0);
        const SaveManager::Transaction goods;
        // 9000 numbers of four bytes need 36000 bytes, for which there is no room, so the gems
        // taken in the same outer transaction must come back too.
        save().setIntVec(SaveKey::EquipmentIds, std::vector(9000, 1));
        SaveManager::afterSaving([&] { ++mirrored; });
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    session.step();
    EXPECT_NE(engine::runtime().overlay().child("alert"), nullptr);
    EXPECT_EQ(save().getInt(SaveKey::Gem), 50);
    EXPECT_THAT(save().getIntVec(SaveKey::EquipmentIds), testing::IsEmpty());
    EXPECT_EQ(mirrored, 0);

    // And it recovers with the disk.
    {
        const SaveManager::Transaction purchase;
        EXPECT_EQ(save().changeInt(SaveKey::Gem, 1), 51);
        {
            const SaveManager::Transaction goods;
            SaveManager::afterSaving([&] { ++mirrored; });
        }
        // The inner transaction has closed, but callbacks wait for the outermost one. Outside a
        // transaction, as below, they run at once.
        EXPECT_EQ(mirrored, 0);
    }
    EXPECT_EQ(mirrored, 1);
    SaveManager::afterSaving([&] { ++mirrored; });
    EXPECT_EQ(mirrored, 2);
}

} // namespace
