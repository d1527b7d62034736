/*
 * Builds the battle screen and connects it to the rest of the game. init takes the stage's data,
 * then sets up the world, the HUD, the keys and the events in that order, and on a defense stage
 * starts the first wave at once. Events from the actors and the rescue offer come in through
 * initEvents and change the lock, the camera shake or the ended state. Entering, leaving and
 * removal keep the music, the held controls and the clock speed right while other screens come and
 * go.
 */
#include "battle/screen/GameLayer.h"

#include "actors/ActorEvents.h"
#include "actors/DefenseTower.h"
#include "actors/ally/Ally.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/ActionShake.h"
#include "battle/screen/BattleConstants.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "services/AppUtils.h"
#include "services/SoundUtils.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

#include <fmt/core.h>

using namespace engine;
using namespace battle;

namespace {

constexpr float kHeroStartX = 400, kAllyBehindHero = 200;
constexpr float kPortalLift = 50;
constexpr float kOpeningScroll = 10;

// Stops the set-up with a named cause, rather than letting a null hero, ally or tower be used
// further on.
template <class T>
T* existing(T* actor, const char* what) {
    if (!actor)
        throw DataError(std::string("the battle cannot be built without ") + what);
    return actor;
}

// Making one of each kind now reads its files, so that none stalls the fight when it first appears.
void warmUp(const Stage& stage) {
    // The enemies made here are dropped at once; they are never added to the world.
    for (const EnemyType kind : stage.enemyKinds())
        Enemy::create(kind, 0, 0, false);
}

} // namespace

GameLayer* GameLayer::current() {
    return dynamic_cast<GameLayer*>(layers().getLayerByName("Game"));
}

bool GameLayer::init() {
    g_canDynamicBorn = true;
    setUpdating(true);
    stages().reset();
    zoneMusic = stages().getCurrentZone().sound;
    remainingWaves = stages().getCurrentStage().getTotalWave();
    // The stage level counts from zero, so level 0 is reported as stage 1.
    playerStage = stages().getCurrentStageLevel() + 1;
    warmUp(stages().getCurrentStage());

    initWorld();
    hud = named(add(make<Node>(), 1), "layerUI");
    UIManager::getInstance()->loadScene(getSceneName(), hud);
    initUIs();
    initKeyListeners();
    initEvents();

    // initWorld has set the tower on defense stages alone. There the window itself bounds the
    // fight, and no walk to a fight point comes first.
    if (tower) {
        stages().fightAreaRight = windowSize().width;
        stages().setNextFightPoint();
        newWave();
        showWarning("be-careful");
    }
    if (stages().isTutorial)
        AppUtils::logEvent("tutorial_begin");
    return true;
}

void GameLayer::initWorld() {
    const Stage& stage = stages().getCurrentStage();
    const auto fightPointCount = static_cast<int>(stage.fightPoints.size());
    world = named(add(make<Node>()), "layerGame");
    world->add(stages().getCurrentZone().getBackground(fightPointCount), kSceneryDepth);
    world->add(stages().getCurrentZone().getAnimObjectLayer(fightPointCount), kSceneryDepth);

    hero = existing(world->add(Player::createWithType(save().currentPlayerType()), kHeroDepth), "the hero");
    hero->setX(kHeroStartX);
    // The character index counts from zero and the file names from one: character 0 uses
    // hit01.mp3.
    hitSound = fmt::format("hit{:02}.mp3", save().currentCharacter + 1);
    collectibleNode = world->add(make<Node>(), kHeroDepth);
    enemyNode = world->add(make<Node>(), kEnemyDepth);
    hitNode = named(world->add(make<Node>(), kHitDepth), Enemy::kHitLayer);
    // The camera follows this node and not the hero, so the view can be placed apart from him. It
    // starts where he stands.
    cameraTarget = add(make<Node>());
    cameraTarget->setPosition(hero->position());
    newFollowAction(0, windowSize().width + kOpeningScroll);

    if (const int index = save().getInt(SaveKey::SelectedAlly); index != kNoAlly) {
        ally = existing(world->add(Ally::createWithType(allyTypeOf(index)), kAllyDepth), "the ally");
        // Placed relative to the hero, who must already have his position.
        ally->setPosition(hero->position() - Vec2{kAllyBehindHero, 0});
        ally->leader = hero;
    }
    if (stage.type == StageType::Defense) {
        tower = existing(world->add(make<DefenseTower>(), kSceneryDepth), "the tower");
        tower->setPosition({windowSize().width / 2, hero->y()});
    } else {
        leftPortal = createPortal();
        leftPortal->setSkewY(180);
        rightPortal = createPortal();
    }
}

Skeleton* GameLayer::createPortal() {
    Skeleton* portal = addEffect(*world, "portal", {0, hero->y() + kPortalLift}, kSceneryDepth);
    portal->setVisible(false);
    return portal;
}

// The tag lets the old follow action be stopped first, so that two of them never pull the world to
// different bounds.
void GameLayer::newFollowAction(float left, float width) {
    world->stopAction(kFollowTag);
    world->run(act::follow(*cameraTarget, {left, 0, width, windowSize().height}), kFollowTag);
}

void GameLayer::initEvents() {
    // The payload points to a bool that picks which kind of rescue is now used up. It is marked
    // before the battle resumes, and endSlowMotion reads both marks when it decides on another
    // offer.
    listen(kCharacterSavedEvent, [this](void* paidWithGems) {
        (*static_cast<const bool*>(paidWithGems) ? savedByGem : savedByFree) = true;
        saveMe();
    });
    listen(events::kShakeScreen, [this](void* payload) {
        const auto& shake = *static_cast<const ScreenShake*>(payload);
        world->run(ActionShake::create(shake.duration, static_cast<float>(shake.range)));
    });
    listen(events::kPlayerFrozen, [this](void*) {
        if (hero->isNoHit)
            return;
        // Locked before the stop, so that no arrow still held sets the hero moving again.
        controlsLocked = true;
        steer(Stick::None);
    });
    listen(events::kPlayerUnfrozen, [this](void*) {
        // Has to come before followArrows, which does nothing while the controls are locked. An
        // arrow held all along then takes effect without a new press.
        controlsLocked = false;
        followArrows();
    });
}

void GameLayer::onEnter() {
    // Entering has just woken every child, also those that a highlight had frozen.
    if (focusedButton)
        freezeActors(true);
    // Coming back from a covering screen leaves the zone's music running instead of starting it
    // over.
    if (SoundUtils::getLastMusic() != zoneMusic)
        SoundUtils::playMusic(zoneMusic, true);
}

// A covered screen hears no release.
void GameLayer::onExit() {
    // An arrow let go under another screen would otherwise count as held for good, and
    // followArrows would steer by it.
    heldArrows.clear();
    releaseControls();
}

// Here rather than at destruction, which closing the game brings about too.
void GameLayer::onRemoved() {
    // The clock speed belongs to the shared scheduler, so a battle left during the slow motion of
    // a defeat would slow the next screen too.
    runtime().scheduler().setTimeScale(1);
    if (!tutorial().isGameTutorialDone())
        tutorial().gotoNextStep();
}

// Passes on the dispatcher's answer. The controls rely on it: a cooldown starts and the special
// meter empties only on true.
bool GameLayer::tell(MessageType message) const {
    return MessageDispatcher::getInstance()->discharge(hero, message, nullptr);
}

// A separate list, so a caller's loop does not depend on the node's own child list. The pointers
// own nothing, and the cast requires that enemyNode holds nothing but enemies.
std::vector<Enemy*> GameLayer::enemies() const {
    std::vector<Enemy*> list;
    for (const Ref<Node>& child : enemyNode->children())
        list.push_back(static_cast<Enemy*>(child.get()));
    return list;
}
