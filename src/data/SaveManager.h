#pragma once

#include "app/Singleton.h"
#include "data/GameTypes.h"
#include "data/SaveDatabase.h"
#include "data/SaveKey.h"

#include <functional>
#include <set>

// The player's progress. Every write goes to the database at once and every read asks it. When the file cannot be used
// the player is told once, writes are dropped and reads give the built-in defaults.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* kFileName = "data.db";
    static const std::vector<std::string> saveTableNames;

    // Writes made while one of these lives are kept all together or not at all.
    class [[nodiscard]] Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    SaveManager() : Singleton(this) {}

    // For what is kept outside the save but depends on it, such as a setting that mirrors a purchase: runs `then` once
    // the open transaction's writes are kept, and never if they are lost; at once when no transaction is open. The
    // process may die in between, so what `then` writes must be harmless to lose or brought back from the save.
    static void afterSaving(std::function<void()> then);

    // Once a launch: sets up a new save, and resets what a new day resets.
    void init();

    void setInt(SaveKey key, int value);
    int getInt(SaveKey key, int defaultValue = 0);
    // Adds to a number and gives what is then stored, which may be capped.
    int changeInt(SaveKey key, int amount);
    void setString(SaveKey key, const std::string& text);
    std::string getString(SaveKey key, const std::string& defaultValue = {});
    void setIntVec(SaveKey key, const std::vector<int>& list);
    // Never shorter than the key's built-in default.
    std::vector<int> getIntVec(SaveKey key);
    std::set<int> getIntSet(SaveKey key);
    void addInt(SaveKey key, int value);
    // One entry of a list. Outside the list, reading gives 0 and writing does nothing.
    int getIntAt(SaveKey key, int index);
    void setIntAt(SaveKey key, int index, int value);
    void setData(SaveKey key, const SaveDatabase::Bytes& bytes);
    SaveDatabase::Bytes getData(SaveKey key);
    void setDefaultValue(SaveKey key);

    PlayerType currentPlayerType() const { return static_cast<PlayerType>(currentCharacter); }

    // The PlayerType whose table holds the per-character keys.
    int currentCharacter = 0;

private:
    SaveDatabase& openDb();
    const std::string& tableOf(SaveKey key) const;
    template <class T>
    std::optional<T> read(SaveKey key);
    void write(SaveKey key, const SaveDatabase::Stored& value);

    // SaveManagerLaunch.cpp
    bool createTables();
    bool checkNewDay();
    void startNewDay();
    static int randomSalePercent();

    std::unique_ptr<SaveDatabase> database_;
    int openTransactions_ = 0;
    std::vector<std::function<void()>> afterSaving_;
};

inline SaveManager& save() {
    return *SaveManager::_singleton;
}
