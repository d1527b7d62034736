/*
 * A hub page, not a popup, that holds one ListView per QuestType and a TabGroup beside them; both
 * list pointers start out null, so they can be used only once a list has been added.
 */
#pragma once

#include "engine/widgets/ListView.h"
#include "meta/common/TabGroup.h"
#include "meta/quests/QuestManager.h"
#include "ui/BaseLayer.h"

// The hub's page of daily quests and achievements.
class QuestLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "Quest"; }
    bool isPopup() const override { return false; }

private:
    engine::ListView* addQuestList(QuestType type, const char* name, const char* tabButton);
    void addItem(engine::ListView& list, size_t index, QuestType type);
    void refresh() const;

    engine::ListView *achievements_ = nullptr, *dailies_ = nullptr;
    TabGroup tabs_;
};
