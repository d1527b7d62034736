/*
 * Prepares the save at launch: it creates tables and defaults when a table is missing, and resets
 * the daily values when the calendar day has changed. The day of the last reset is kept in the
 * settings, not in the save, so init() compares it first and updates it last, after the
 * transaction's scope has closed. Everything between those two steps belongs to one transaction.
 */
#include "data/SaveManager.h"

#include "engine/core/Random.h"
#include "engine/files/Settings.h"
#include "services/Calendar.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kTodaySetting = "today_time";
constexpr int kDaysPerWeek = 7;

struct SaleOdds {
    int percent, rollsBelow;
};
// The bounds must rise and end at 100, so that a roll of 99 still finds an entry. Rolls 0 to 4
// give 70, 5 to 14 give 50, and 55 to 99 give 20.
constexpr std::array kSaleOdds{SaleOdds{70, 5}, SaleOdds{50, 15}, SaleOdds{40, 35}, SaleOdds{30, 55},
                               SaleOdds{20, 100}};

} // namespace

void SaveManager::init() {
    database_.reset();
    bool isNewDay = checkNewDay();
    {
        const Transaction launch;
        // A new save starts a day too, whatever the settings say, or it would have no weekly reward date.
        isNewDay |= createTables();
        setString(SaveKey::OnlineRewardTime, Calendar::toText(Calendar::now()));
        if (isNewDay)
            startNewDay();
    }
    // Only now, so that a launch killed before the reset was saved tries it again.
    if (isNewDay)
        engine::settings::set(kTodaySetting, Calendar::toText(Calendar::now()));
}

bool SaveManager::createTables() {
    if (std::ranges::all_of(saveTableNames, [&](const std::string& table) { return openDb().hasTable(table); }))
        return false;
    for (const std::string& table : saveTableNames)
        openDb().createTable(table);
    // One missing table brings us here, so other tables may hold progress already. Only keys that
    // read as nothing get their default.
    for (int key = 0; key < kSaveKeyCount; ++key)
        if (!openDb().read(tableOf(static_cast<SaveKey>(key)), key))
            setDefaultValue(static_cast<SaveKey>(key));
    return true;
}

// Days are compared for difference, not order, so a clock set back to an earlier day counts as a
// new day too.
bool SaveManager::checkNewDay() {
    const std::string last = engine::settings::getString(kTodaySetting);
    return last.empty() || Calendar::dayOf(Calendar::fromText(last)) != Calendar::dayOf(Calendar::now());
}

void SaveManager::startNewDay() {
    const std::time_t now = Calendar::now();
    setDefaultValue(SaveKey::WatchAdsProgress);
    setInt(SaveKey::SalePercent, randomSalePercent());
    setDefaultValue(SaveKey::SaleStartTime);
    for (const SaveKey counter : {SaveKey::OnlineRewardsClaimed, SaveKey::FreeSpinsUsed, SaveKey::VideoSpinsUsed})
        setInt(counter, 0);
    // A date still ahead is left alone, or playing daily would keep pushing it away.
    if (Calendar::fromText(getString(SaveKey::WeeklyRewardTime)) < now)
        setString(SaveKey::WeeklyRewardTime, Calendar::toText(Calendar::later(now, kDaysPerWeek, 0)));
    setData(SaveKey::DailyQuestProgress, {});
}

int SaveManager::randomSalePercent() {
    // Finds the first bound above the roll: a roll of 5 passes the bound 5 and stops at 15, which
    // gives 50.
    return std::ranges::upper_bound(kSaleOdds, engine::random::between(0, 99), {}, &SaleOdds::rollsBelow)->percent;
}
