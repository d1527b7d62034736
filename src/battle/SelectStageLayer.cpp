/*
 * Shows the stage map, one zone to a page. init builds one item for each place on a page, and
 * setZone refills these same items whenever page_ changes. newestLevel_ counts from 0 across all
 * zones and decides which stages are finished, current or locked. A click records the stage in the
 * stage manager and opens PowerUpLayer over the map.
 */
#include "battle/SelectStageLayer.h"

#include "app/Navigation.h"
#include "battle/PowerUpLayer.h"
#include "battle/stages/StageManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "meta/common/MenuWidgets.h"
#include "services/SoundUtils.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kLastPage = kStageLevelCount / kStagesPerZone - 1;
constexpr int kStarsPerStage = 3;
constexpr float kItemStep = 120;
constexpr Color kLockedNumber{13, 9, 8};
constexpr Vec2 kEmblemPlace{0, -250};

// A widget, so that the tutorial's copy of the item takes it along.
Widget* addGroup(Node& item, const char* name) {
    return named(item.add(make<Widget>()), name);
}

void addStatus(Node& item, const char* name, const char* icon, const char* textKey) {
    Widget* status = addGroup(item, name);
    addIcon(*status, icon, kEmblemPlace);
    addLabel(*status, tr(textKey), 16, {0, -320}, palette::kGold)->setMaxWidth(92);
}

bool isTutorialPointingAtFirstStage() {
    return tutorial().currentStep == TutorialStep::Step4;
}

} // namespace

bool SelectStageLayer::init() {
    BaseLayer::init();
    lightBackdropTorches(*this);
    SoundUtils::playMusic("bgm03.mp3", true);
    // The flags may remain from an earlier battle; a stage chosen on this map is neither a trial
    // nor the tutorial.
    stages().isTrial = stages().isTutorial = false;
    newestLevel_ = save().getInt(SaveKey::StagesCleared);
    // With every stage cleared the division gives one page past the last, so it is capped.
    page_ = std::min(newestLevel_ / kStagesPerZone, kLastPage);

    addGifts();
    for (int i = 0; i < kStagesPerZone; ++i) {
        Node* item = widget<Node>("stageNode")->add(newItem(i));
        // newItem has already set an x of 5 for a boss, so the step is added to it: a boss at
        // index 4 would stand at 485.
        item->setX(item->x() + kItemStep * static_cast<float>(i));
        effects_.push_back(addEffect(*widget<Node>("stageEffectNode"), "effect-stage", item->position()));
        effects_.back()->play(i == kStagesPerZone - 1 ? "stage_boss" : "stage_normal", true);
    }
    // No check for the first page is needed here, because setZone disables this button there.
    widget("preZoneButton")->onClick([this] {
        --page_;
        setZone();
    });
    widget("nextZoneButton")->onClick([this] { onNextZoneClicked(); });
    // Needs the items and effects built above, and fills in the first item before the tutorial
    // mark copies it.
    setZone();
    if (isTutorialPointingAtFirstStage())
        addTutorialMark(*widget<Node>("stageNode")->children().front());
    return true;
}

Ref<BaseLayer> SelectStageLayer::getBackLayer() const {
    return Navigation::makeScreen(Destination::Hub);
}

Ref<Node> SelectStageLayer::newItem(int index) {
    const std::vector<Stage>& zoneStages = stages().getCurrentZone().stages;
    // An index past the zone's list counts as an ordinary stage. Items are not rebuilt when the
    // page turns, so the boss has to stand at the same place in every zone.
    const bool isBoss = index < std::ssize(zoneStages) && zoneStages[index].type == StageType::BossFight;
    Ref<Node> item = make<Node>();
    item->setName(fmt::format("stage-{}", index + 1));
    item->setX(isBoss ? 5 : 0);

    BaseButton* button =
        named(item->add(BaseButton::create(sheetFrame(isBoss ? "stage-boss" : "stage-normal"))), "button");
    button->setAnchor(anchor::kTop);
    button->setY(isBoss ? 10 : 0);
    button->setPressZoom(0);
    button->clickSound = "mns01";
    // Captures the place on the page, not the level; the page is the one shown when the click
    // comes.
    button->onClick([this, index] { onStageClicked(index); });

    addStatus(*item, "normalNode", "ic-trumpet", "finished");
    addStatus(*item, "currentNode", "ic-double-sword", "new_stage");
    Widget* stars = addGroup(*item, "starNode");
    stars->setY(-180);
    for (int star = 0; star < kStarsPerStage; ++star) {
        // Places the three stars at -30, 0 and 30.
        const Vec2 place{30 * static_cast<float>(star - 1), 0};
        addIcon(*stars, "ic-star-black", place, 0.5f);
        // The bright star lies over a black one, which stays to show a star not yet won. The tag
        // is how showStage finds it.
        addIcon(*stars, "ic-star", place, 0.5f)->setTag(star);
    }
    Widget* lock = addGroup(*item, "lockedNode");
    addIcon(*lock, "ic-ring", kEmblemPlace);
    addIcon(*lock, "ic-locked", kEmblemPlace);
    named(addLabel(*item, std::to_string(index + 1), 70, {0, -80}), "stageNumber");
    return item;
}

// The prompt needs one widget to point at, so the first item is rebuilt as one, out of sight behind the real one.
void SelectStageLayer::addTutorialMark(const Node& firstItem) {
    Widget* mark = named(add(firstItem.child<Widget>("button")->clone(), -1), "firstStageButton");
    mark->setAnchor(anchor::kCenter);
    // The button hung from its top edge; now that it is anchored at its centre, it must sit half
    // its height lower to cover the same place.
    mark->setPosition(widget<Node>("stageNode")->position() - Vec2{0, mark->size().height / 2});
    for (const char* name : {"currentNode", "starNode", "stageNumber"}) {
        Widget* part = mark->add(firstItem.child<Widget>(name)->clone());
        // The parts were placed from the button's top middle, but inside the mark they count from
        // its lower left corner. In a mark of 100 by 300, a part at (0, -80) moves to (50, 220).
        part->setPosition(part->position() + Vec2{mark->size().width / 2, mark->size().height});
        part->setVisible(true);
    }
}

bool SelectStageLayer::isNewest(int index) const {
    // Matches no place once every stage is cleared, so none is shown as current then.
    return page_ * kStagesPerZone + index == newestLevel_;
}

void SelectStageLayer::setZone() {
    // Comes first, because the zone title and the difficulty below are read from the stage
    // manager.
    stages().setCurrentPage(page_);
    for (const auto& [name, isEnabled] :
         {std::pair{"preZoneButton", page_ > 0}, std::pair{"nextZoneButton", page_ < kLastPage}}) {
        widget(name)->setEnabled(isEnabled);
        // The arrow pictures are switched along with their button. The cast throws for a child
        // that is not a Widget, so these buttons may hold only widgets.
        for (const Ref<Node>& arrow : widget(name)->children())
            dynamic_cast<Widget&>(*arrow).setEnabled(isEnabled);
    }
    const std::string title = tr(stages().getCurrentZone().title);
    label("zoneTitleText")
        ->setText(stages().diffIndex == 0 ? title : fmt::format("{} ({})", title, tr(stages().getDifficultyKey())));

    const std::vector<int> stars = save().getIntVec(SaveKey::StageStars);
    // Reset here because showStage adds each stage's stars to it.
    pageStars_ = 0;
    // The saved list runs over all zones and is indexed unchecked, so it must hold an entry for
    // every stage, played or not.
    for (int i = 0; i < kStagesPerZone; ++i)
        showStage(i, stars[page_ * kStagesPerZone + i]);
    label("starText")->setText(std::to_string(pageStars_));
    // If a zone has ten stages, a full bar stands for 30 stars, and 12 fill 0.4 of it.
    widget("stage-star-status")->setScaleX(static_cast<float>(pageStars_) / (kStagesPerZone * kStarsPerStage));
    showGifts();
}

void SelectStageLayer::showStage(int index, int stars) {
    const Node& item = *widget<Node>("stageNode")->children()[index];
    // The newest level itself is open: with newestLevel_ at 3, levels 0 to 3 can be played and 4
    // is locked.
    const bool isUnlocked = page_ * kStagesPerZone + index <= newestLevel_;
    // The glow gives way to the tutorial's own prompt. effects_ has the same order as the items,
    // so one index serves both.
    const bool isHighlighted = isNewest(index) && !isTutorialPointingAtFirstStage();
    item.child<Widget>("button")->setEnabled(isUnlocked);
    item.child("normalNode")->setVisible(isUnlocked && !isNewest(index));
    item.child("currentNode")->setVisible(isNewest(index));
    item.child("starNode")->setVisible(isUnlocked);
    item.child("lockedNode")->setVisible(!isUnlocked);
    item.child<Label>("stageNumber")->setTextColor(isUnlocked ? palette::kGold : kLockedNumber);
    effects_[index]->setVisible(isHighlighted);
    for (int star = 0; star < kStarsPerStage; ++star)
        item.child("starNode")->childWithTag(star)->setVisible(star < stars);
    pageStars_ += isUnlocked ? stars : 0;
}

void SelectStageLayer::onNextZoneClicked() {
    // The next page opens once its first stage is unlocked. With ten stages to a zone, level 9
    // still gives page 0 and brings the notice, while level 10 lets the player leave page 0.
    if (newestLevel_ / kStagesPerZone <= page_)
        return DialogLayer::show(tr("key_next_zone_alert"));
    ++page_;
    setZone();
}

void SelectStageLayer::onStageClicked(int index) const {
    stages().isNewestStage = isNewest(index);
    // Must precede PowerUpLayer, which reads its title, rewards and drops from the current stage
    // while it is built.
    stages().setCurrentStageIndex(index);
    layers().pushLayer(make<PowerUpLayer>());
}
