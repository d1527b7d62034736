#pragma once

#include <string>
#include <vector>

enum class QuestItemType {
    KillEnemies,
    PlayStages,
    UpgradeSkills,
    KillBosses,
    CompleteStage,
    SpendGold,
    ReachLevel,
    FailStages,
    CompleteDailyQuests,
    UsePowerUps
};

enum class QuestBonusType { Gold, Gem };

// A quest counts one kind of action and climbs a ladder of targets.
class QuestItem {
public:
    struct QuestItemLevel {
        std::string icon;
        int target, bonus;
        QuestBonusType bonusType;
    };

    void addLevel(std::string icon, int target, int bonus, QuestBonusType bonusType) {
        levels.push_back({std::move(icon), target, bonus, bonusType});
    }
    // An index past the last level is ignored.
    void setCurrentLevel(size_t level);

    const std::string& getIcon() const { return levels[currentLevel].icon; }
    int getCurrentTarget() const { return levels[currentLevel].target; }
    int getCurrentBonus() const { return levels[currentLevel].bonus; }
    QuestBonusType getCurrentBonusType() const { return levels[currentLevel].bonusType; }
    int getTarget(size_t level) const { return level < levels.size() ? levels[level].target : 0; }

    // What is held against the target: the progress, unless the quest is judged from the save.
    int standing() const;
    bool isClaimable() const;

    std::string title, desc; // language keys
    QuestItemType type = QuestItemType::KillEnemies;
    std::vector<QuestItemLevel> levels;
    size_t currentLevel = 0;
    int progress = 0;
    bool completed = false;
};
