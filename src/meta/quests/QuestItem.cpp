/*
 * Measures a quest's standing, from the save for stages and player level and otherwise from its
 * own progress, and lets it be claimed once that reaches the current target.
 */
#include "meta/quests/QuestItem.h"

#include "data/SaveManager.h"

void QuestItem::setCurrentLevel(size_t level) {
    if (level < levels.size())
        currentLevel = level;
}

int QuestItem::standing() const {
    switch (type) {
    case QuestItemType::CompleteStage: return save().getInt(SaveKey::StagesCleared) - 1; // the last stage level won
    case QuestItemType::ReachLevel: return save().getInt(SaveKey::PlayerLevel);
    default: return progress;
    }
}

bool QuestItem::isClaimable() const {
    return !completed && standing() >= getCurrentTarget();
}
