/*
 * Keeps two parallel vectors per quest type: the QuestItem built from a plist row and the
 * QuestData record that goes into the save. Loading fills both, updateQuest raises the progress in
 * both, and claimQuest changes the record first and then derives the item from it through follow.
 * The two are matched by index alone, so the order of rows in a plist is part of the save format.
 */
#include "meta/quests/QuestManager.h"

#include "data/Commons.h"
#include "data/SaveManager.h"
#include "engine/core/Diagnostics.h"
#include "meta/common/Wallet.h"
#include "services/Utils.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace engine;

namespace {

QuestManager instance;

// Records are saved as raw memory, so their size and byte order are the save format.
static_assert(sizeof(QuestManager::QuestData) == 16 && std::endian::native == std::endian::little);

SaveKey saveKeyOf(QuestType type) {
    // Indexed by the numeric value of QuestType, so the order must follow the enum.
    constexpr SaveKey questSaveKeys[]{SaveKey::AchievementProgress, SaveKey::DailyQuestProgress};
    return questSaveKeys[static_cast<size_t>(type)];
}

QuestItem readQuest(const ValueDict& row, const std::string& file) {
    QuestItem quest;
    quest.title = required(row, "title", file).toString();
    quest.desc = Utils::getString(row, "desc");
    quest.type = static_cast<QuestItemType>(required(row, "type", file).toInt());
    for (const Value& level : required(row, "items", file).list()) {
        const auto field = [&](std::string_view key) { return required(level.dict(), key, file); };
        quest.addLevel(field("icon").toString(), field("target").toInt(), field("bonus").toInt(),
                       static_cast<QuestBonusType>(field("type").toInt()));
    }
    if (quest.levels.empty())
        throw DataError(file + " has a quest whose \"items\" are empty");
    return quest;
}

// The level counts claims and may equal the number of levels: with 3 levels, a record at level 3
// shows the last one, index 2, and is completed. The subtraction relies on readQuest rejecting
// quests without levels.
void follow(QuestItem& quest, const QuestManager::QuestData& record) {
    quest.progress = record.progress;
    quest.setCurrentLevel(std::min<uint64_t>(record.level, quest.levels.size() - 1));
    quest.completed = record.level >= quest.levels.size();
}

} // namespace

void QuestManager::load() {
    // loadQuest appends, so a second run would double the lists.
    if (!quests_.empty())
        return;
    loadQuest(QuestType::Achievement, "configs/achievements.plist");
    loadQuest(QuestType::DailyQuest, "configs/daily-quests.plist");
}

void QuestManager::loadQuest(QuestType type, const std::string& file) {
    const SaveDatabase::Bytes stored = save().getData(saveKeyOf(type));
    std::vector<QuestItem>& list = quests_[type];
    for (const Value& row : readList(file)) {
        QuestData& record = records_[type].emplace_back();
        // The quest is not in the list yet, so the list's size is its index: the third record
        // starts at byte 32 and is read only if 48 bytes are stored. Quests added at the end of
        // the plist start from zero.
        if (const size_t start = list.size() * sizeof record; start + sizeof record <= stored.size())
            std::memcpy(&record, &stored[start], sizeof record);
        follow(list.emplace_back(readQuest(row.dict(), file)), record);
    }
    if (stored.empty())
        saveData(type);
}

void QuestManager::saveData(QuestType type) {
    const std::vector<QuestData>& records = records_[type];
    const auto* bytes = reinterpret_cast<const SaveDatabase::Bytes::value_type*>(records.data());
    save().setData(saveKeyOf(type), {bytes, bytes + records.size() * sizeof(QuestData)});
}

void QuestManager::updateQuest(QuestItemType type, int amount) {
    const SaveManager::Transaction bothLists;
    for (auto& [listType, list] : quests_)
        for (size_t i = 0; i < list.size(); ++i) {
            QuestItem& quest = list[i];
            // Progress is compared before the addition, so it may overshoot: 4 of 5 plus 3 gives
            // 7.
            if (quest.type != type || quest.completed || quest.progress >= quest.getCurrentTarget())
                continue;
            records_[listType][i].progress = quest.progress += amount;
            saveData(listType);
        }
}

void QuestManager::updateQuestAndBadge(QuestItemType type, int amount) {
    updateQuest(type, amount);
    Commons::updateQuestCount();
}

bool QuestManager::claimQuest(size_t index, QuestType type) {
    if (index >= quests_[type].size() || quests_[type][index].completed)
        return false;
    QuestItem& quest = quests_[type][index];
    QuestData& record = records_[type][index];

    const SaveManager::Transaction claim;
    // Overshoot is dropped and the target carries over as progress: after a claim at 5, a next
    // target of 10 stands at 5.
    record.progress = quest.getCurrentTarget();
    ++record.level;
    saveData(type);
    if (const QuestBonusType bonus = quest.getCurrentBonusType();
        bonus == QuestBonusType::Gem || bonus == QuestBonusType::Gold)
        Wallet::add(bonus == QuestBonusType::Gem ? Currency::Gem : Currency::Gold, quest.getCurrentBonus());
    // This moves the quest to its next level, so the bonus has to be read and paid before it.
    follow(quest, record);
    if (type == QuestType::DailyQuest)
        updateQuest(QuestItemType::CompleteDailyQuests, 1);
    return true;
}

int QuestManager::claimableCount() const {
    int count = 0;
    for (const auto& [type, list] : quests_)
        count += static_cast<int>(std::ranges::count_if(list, &QuestItem::isClaimable));
    return count;
}
