/*
 * Shows achievements and daily quests as two lists in the same place, with tabs choosing between
 * them. addItem builds the fixed parts of a row, and refreshRow fills in whatever a claim can
 * change. The two find each other's widgets by name, so a renamed child has to be renamed in both.
 * Row i of a list stands for quest i of its type, and refresh depends on that order.
 */
#include "meta/quests/QuestLayer.h"

#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "meta/common/MenuWidgets.h"
#include "services/AppUtils.h"

using namespace engine;

namespace {

constexpr Size kRowSize{1260, 140};
// The list starts 150 below the window's top and is 235 shorter than the window, which leaves 85
// free at the bottom.
constexpr float kListTop = 150, kListMargins = 235;
constexpr Vec2 kIconAt{70, 65}, kClaimAt{1210, 50};
constexpr float kTextWidth = 810, kClaimScale = 0.7f;

std::string describe(const QuestItem& quest) {
    const int target = quest.getCurrentTarget();
    if (quest.type != QuestItemType::CompleteStage)
        return trf(quest.desc, target);
    // For this type the target is a stage index from 0 that runs through all zones once per
    // difficulty. With 3 zones of, say, 10 stages, target 47 gives page 4: 4 / 3 is 1, so hard; 4
    // % 3 + 1 is zone 2; 47 % 10 + 1 is stage 8. At least one zone is assumed, or the divisions
    // would be by zero.
    const int zones = std::max(1, static_cast<int>(stages().zones.size())), page = target / kStagesPerZone;
    const char* difficulty = page / zones == 1   ? "key_button_hard"
                             : page / zones == 2 ? "key_button_insane"
                                                 : "key_button_easy";
    return trf("key_achiev_complete_target_desc", page % zones + 1, target % kStagesPerZone + 1, tr(difficulty));
}

// Used for both the claim button and its claimed counterpart, so that one replaces the other in
// exactly the same spot.
BaseButton* addClaimButton(Node& row, const char* name) {
    BaseButton* button = named(addButton(row, "btn-red", kClaimAt, sfx::kReward), name);
    button->setAnchor(anchor::kRight);
    button->setScale(kClaimScale);
    button->setTitleStyle(textStyle(30, palette::kGold));
    return button;
}

void refreshRow(const Node& row, const QuestItem& quest) {
    widgetIn<Image>(row, "icon")->setFrame(sheetFrame(quest.getIcon()));
    widgetIn<Label>(row, "desc")->setText(describe(quest));
    showNumber(widgetIn<Label>(row, "text"), quest.getCurrentBonus());
    widgetIn(row, "claim")->setEnabled(quest.isClaimable());
    widgetIn(row, "claim")->setVisible(!quest.completed);
    widgetIn(row, "claimed")->setVisible(quest.completed);
    Label* progress = widgetIn<Label>(row, "progress");
    progress->setVisible(!quest.completed);
    // A stage quest's standing is a running index that would mean little to a player, so its
    // progress label stays empty.
    if (quest.type != QuestItemType::CompleteStage)
        progress->setText(formatText("%d/%d", {quest.standing(), quest.getCurrentTarget()}));
}

} // namespace

bool QuestLayer::init() {
    BaseLayer::init();
    achievements_ = addQuestList(QuestType::Achievement, "lvAchiev", "achievTabButton");
    dailies_ = addQuestList(QuestType::DailyQuest, "lvDaily", "dailyTabButton");
    // Both lists have to exist before a tab is selected and before refresh walks through them.
    tabs_.select(dailies_);
    refresh();
    return true;
}

ListView* QuestLayer::addQuestList(QuestType type, const char* name, const char* tabButton) {
    const Size window = windowSize();
    ListView* list = addList(*this, ListView::Axis::Vertical, {kRowSize.width, window.height - kListMargins},
                             anchor::kTop, {window.width / 2, window.height - kListTop});
    for (size_t i = 0; i < quests().list(type).size(); ++i)
        addItem(*list, i, type);
    tabs_.add(widget<Button>(tabButton), list);
    return named(list, name);
}

void QuestLayer::addItem(ListView& list, size_t index, QuestType type) {
    const QuestItem& quest = quests().list(type)[index];
    const std::string title = tr(quest.title);
    const bool paysGems = quest.getCurrentBonusType() == QuestBonusType::Gem;

    Widget& row = *addEntry(list, kRowSize);
    addIcon(row, "quest-item", kRowSize.center());
    // The frame is provisional, as refreshRow sets the quest's own. The scale, which makes this
    // one 120 high, is worked out here and kept for later frames.
    Image* icon = named(addIcon(row, "ico-quest-0", kIconAt), "icon");
    icon->setScale((kRowSize.height - 20) / icon->size().height);
    addLeftLabel(row, title, 28, kIconAt + Vec2{80, 45}, palette::kPaleGold, kTextWidth);
    named(addLeftLabel(row, "", 20, kIconAt + Vec2{80, -5}, palette::kParchment, kTextWidth), "desc");

    BaseButton* claim = addClaimButton(row, "claim");
    const Vec2 middle = claim->size().center();
    // The button is drawn at kClaimScale, so the size is divided by it: about 43 inside the button
    // appears as 30 on screen.
    named(addLeftLabel(*claim, "", 30 / kClaimScale, middle - Vec2{20, 0}, paysGems ? palette::kGem : palette::kGold,
                       126),
          "text");
    addIcon(*claim, paysGems ? "ic-gem" : "ic-gold", middle - Vec2{80, 0}, 0.75f);
    // The index and type are kept instead of the quest itself, which is looked up again when
    // needed. The whole page is refreshed, not just this row, so that anything else the claim
    // moves on is shown too.
    claim->onClick([this, index, type, title] {
        quests().claimQuest(index, type);
        Commons::updateQuestCount();
        AppUtils::logEvent("unlock_achievement", "achievement_id", title);
        refresh();
    });
    BaseButton* claimed = addClaimButton(row, "claimed");
    claimed->setTitle(tr("key_button_claimed"));
    claimed->setEnabled(false);
    named(addRightLabel(row, "", 30, kClaimAt + Vec2{0, 60}, palette::kPaleGold, 200), "progress");
}

// Goes through both lists, including the one whose tab is not selected, so switching tabs needs no
// refresh.
void QuestLayer::refresh() const {
    for (const auto& [list, type] :
         {std::pair{achievements_, QuestType::Achievement}, {dailies_, QuestType::DailyQuest}})
        for (size_t i = 0; i < list->entries().size(); ++i)
            refreshRow(*list->entries()[i], quests().list(type)[i]);
}
