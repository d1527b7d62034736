#pragma once

#include "app/Singleton.h"
#include "data/GameTypes.h"
#include "meta/quests/QuestItem.h"

#include <cstdint>
#include <unordered_map>

enum class QuestType { Achievement, DailyQuest };

// Both quest lists with their saved progress.
class QuestManager : public Singleton<QuestManager> {
public:
    // One quest in the save, byte for byte.
    struct QuestData {
        int32_t progress = 0;
        uint32_t padding = 0;
        uint64_t level = 0; // how many have been claimed
    };

    QuestManager() : Singleton(this) {}

    void load();
    const std::vector<QuestItem>& list(QuestType type) { return quests_[type]; }

    // Counts an action towards every quest of that kind that is still short of its target.
    void updateQuest(QuestItemType type, int amount);
    // The same from a page of the hub, whose badge it recounts.
    void updateQuestAndBadge(QuestItemType type, int amount);
    // Pays the current level, reached or not. False when no level is left.
    bool claimQuest(size_t index, QuestType type);
    int claimableCount() const;

private:
    void loadQuest(QuestType type, const std::string& file);
    void saveData(QuestType type);

    std::unordered_map<QuestType, std::vector<QuestItem>, EnumClassHash> quests_;
    std::unordered_map<QuestType, std::vector<QuestData>, EnumClassHash> records_;
};

inline QuestManager& quests() {
    return *QuestManager::_singleton;
}
