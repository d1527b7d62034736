/*
 * Teaches the controls one at a time during the tutorial stage. As waves start, the phase moves
 * on; updateTutorial waits until the situation suits the lesson and calls setFocusButton, which
 * shows the hint and the button and freezes the fight. While focusedButton is set, update does
 * nothing, until clearFocus releases the actors. tutorialStepDone keeps a phase from being taught
 * twice.
 */
#include "battle/screen/GameLayer.h"

#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "actors/player/PlayerStates.h"
#include "battle/stages/StageManager.h"
#include "data/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kAttackDistance = 220, kJumpDistance = 180, kSkillDistance = 300;
constexpr std::array kTaughtButtons{"jumpButton", "attackButton", "dashButton", "specialButton",
                                    "skill-1",    "skill-2",      "skill-3",    "skill-4"};

bool anyEnemy(const Enemy& /*enemy*/) {
    return true;
}

// The two hops cancel out, so the arrow does not drift away from its button.
Action bobbing() {
    const auto hop = [](float height) {
        return act::sequence(act::easeIn(act::moveBy(0.5f, {0, height}), 0.3f), act::delay(0.1f));
    };
    return act::forever(act::sequence(hop(50), hop(-50)));
}

} // namespace

// The panel must exist before the phase is set, because setTutorialPhase shows or hides it.
// setFocusButton finds the text again by its name.
void GameLayer::initTutorial() {
    noticePanel = addIcon(*this, "tutorial-bg", {640, windowSize().height - 100});
    noticePanel->setAnchor(anchor::kTop);
    Label* text =
        named(addLabel(*noticePanel, tr("key_tutorial_phase_1"), 20, noticePanel->size().center()), "textNotice");
    text->setArea({noticePanel->size().width - 50, noticePanel->size().height});
    text->setAlignment(HAlign::Center, VAlign::Center);
    setTutorialPhase(TutorialPhase::Start);
}

// Every wave moves on one phase.
void GameLayer::setTutorialPhase(TutorialPhase phase) {
    tutorialPhase = phase;
    tutorialStepDone = false;
    noticePanel->setVisible(phase == TutorialPhase::Start);
    if (phase == TutorialPhase::Start)
        for (const char* name : kTaughtButtons)
            widget(name)->setVisible(false);
}

// Gives the first match in list order, not the nearest, and measures along x alone. Null means
// that no visible enemy qualifies.
Enemy* GameLayer::enemyWithin(float distance, bool (*qualifies)(const Enemy&)) const {
    for (Enemy* enemy : enemies())
        if (enemy->isVisible() && std::abs(enemy->x() - hero->x()) < distance && qualifies(*enemy))
            return enemy;
    return nullptr;
}

void GameLayer::updateTutorial() {
    if (tutorialStepDone || ended)
        return;
    switch (tutorialPhase) {
    case TutorialPhase::Start:
        if (!enemyNode->children().empty())
            setTutorialPhase(TutorialPhase::Attack);
        break;
    case TutorialPhase::Attack:
        if (enemyWithin(kAttackDistance, anyEnemy))
            setFocusButton("attackButton");
        break;
    case TutorialPhase::Dash:
        widget("jumpButton")->setVisible(true);
        setFocusButton("dashButton");
        break;
    case TutorialPhase::Jump:
        if (Enemy* flier =
                enemyWithin(kJumpDistance, [](const Enemy& enemy) { return enemy.type == EnemyType::Value2; })) {
            // A hero who is already jumping needs no lesson, so the step is done without a freeze.
            tutorialStepDone = true;
            if (hero->isIn<PlayerJump>())
                break;
            hero->faceTo(flier);
            setFocusButton("jumpButton");
        }
        break;
    case TutorialPhase::Skill:
        if (enemyWithin(kSkillDistance, anyEnemy))
            setFocusButton("skill-1");
        break;
    case TutorialPhase::Special:
        if (enemyWithin(kSkillDistance, [](const Enemy& enemy) { return enemy.showHpBar; })) {
            // The meter panel takes the button's touches, so it is hidden here even when the meter
            // is not full.
            showSpecialReady(true);
            setFocusButton("specialButton");
        }
        break;
    }
}

void GameLayer::setFocusButton(const char* name) {
    tutorialStepDone = true;
    noticePanel->setVisible(true);
    label("textNotice")->setText(tr(stages().getCurrentNotice()));
    focusedButton = widget(name);
    focusedButton->setVisible(true);

    const Rect box = focusedButton->bounds();
    Image* arrow = named(addImage(*this, imageFile("arrow.png"), {box.center().x, box.top() + 60}), "arrow");
    arrow->setZ(200);
    arrow->setRotation(90);
    arrow->run(bobbing());

    // Controls, attack and state are cleared before the freeze, so that the hero does not resume
    // an old move after it.
    releaseControls();
    hero->clearAttack();
    hero->changeState<PlayerIdle>();
    freezeActors(true);
}

// Must follow setFocusButton, which froze the actors and gave the arrow the name used here.
void GameLayer::clearFocus() {
    focusedButton = nullptr;
    freezeActors(false);
    child("arrow")->removeFromParent();
}

// The cast gives all three entries the same type, which the list in the loop needs.
void GameLayer::freezeActors(bool frozen) {
    for (Node* node : {static_cast<Node*>(hero), enemyNode, hitNode})
        frozen ? node->exit() : node->enter();
}
