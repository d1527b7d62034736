#pragma once

#include "battle/stages/Stage.h"
#include "services/MessageDispatcher.h"
#include "ui/BaseLayer.h"

#include <map>

class Ally;
class BaseGameObject;
class Character;
class Cooldown;
class DefenseTower;
class Enemy;
class Player;
namespace engine {
class BitmapLabel;
class Skeleton;
class Sprite;
} // namespace engine

// The battle: plays StageManager's current stage from its first fight point to a win or a loss. Its parts are in the
// GameLayer*.cpp files, in the order of the sections below.
class GameLayer : public BaseLayer {
public:
    enum class TutorialPhase { Start, Attack, Dash, Jump, Skill, Special };
    enum UserAction { kGoNext, kMapAtResult, kRetryAtResult, kRetryAtPause, kMapAtPause };

    // The battle on the screen stack, covered or not; null when there is none.
    static GameLayer* current();

    bool init() override;
    void update(float dt) override;
    const char* getSceneName() const override { return "Game"; }
    bool isPopup() const override { return false; }

    // Both do nothing once the battle has ended.
    void winGame();
    void failGame();
    // Reports how the stage was left.
    void finishStage(int userAction) const;

    std::vector<Enemy*> enemies() const;
    bool hasEnded() const { return ended; }
    bool isWon() const { return isWin; }

    Player* hero = nullptr;
    Ally* ally = nullptr; // null when there is none, and once it has died
    DefenseTower* tower = nullptr;
    engine::Node* collectibleNode = nullptr;

private:
    enum class Stick { None, Left, Right };
    struct CoolingButton {
        Cooldown* timer;
        MessageType message;
    };

    // Set-up
    void onEnter() override;
    void onExit() override;
    void onRemoved() override;
    void initWorld();
    void initEvents();
    void newFollowAction(float left, float width);
    engine::Skeleton* createPortal();
    bool tell(MessageType message) const;

    // Loop
    void updateCharacters(float dt);
    void updateAlly(float dt);
    void exchangeWithHero(Enemy& enemy);
    void exchangeWithAlly(Enemy& enemy);
    void checkBossThresholds(const Enemy& enemy, float hpPercentBefore);
    void countHit();
    void countDeath(const Enemy& enemy);
    void rewardKill(const Enemy& enemy);
    void dropCoin(const Enemy& enemy);
    void dropFood(const Enemy& enemy);
    void onGroupEmptied();
    void updateCollectibles();
    void checkPos(Character& character) const;

    // Waves
    void startFightPoint();
    void closeFightPoint();
    void newWave();
    void spawnRandomEnemy(const Wave& wave);
    Enemy* addBoss(int skin, int level);
    void aim(Enemy& enemy, BaseGameObject& mainTarget) const;
    void showWarning(const char* animation);
    static void showPortal(engine::Skeleton& portal, bool show);

    // HUD
    void initUIs();
    void initSpecialButton();
    void initSkill(int slot);
    void initStageProgress();
    void initPowerUps();
    void initButton(engine::Widget& button, engine::Size size);
    Cooldown* newCooldown(engine::Widget& button, int skillIndex, MessageType message);
    void showSpecialReady(bool isReady);
    void updateHud();

    // Controls
    void initKeyListeners();
    void listenForTouches(engine::Widget& control);
    void processControls(engine::Widget& control, engine::TouchPhase phase, float touchX = 0);
    void onKeyPressed(engine::Key key);
    void onKeyReleased(engine::Key key);
    void onDeveloperKey(engine::Key key);
    void steer(Stick direction);
    void followArrows();
    void releaseControls();
    bool acceptsPresses() const { return !controlsLocked && !ended; }
    void onPauseClicked(const std::string& clickSound);

    // Tutorial
    void initTutorial();
    void setTutorialPhase(TutorialPhase phase);
    void updateTutorial();
    Enemy* enemyWithin(float distance, bool (*qualifies)(const Enemy&)) const;
    void setFocusButton(const char* name);
    void clearFocus();
    void freezeActors(bool frozen);

    // End
    void showVictory();
    void onVictoryFinished();
    void endSlowMotion();
    void onDefeatFinished();
    void showBanner(const char* sound, const char* skeleton, const char* animation, void (GameLayer::*onFinished)());
    void showResult();
    void saveMe();
    void setEnded(bool hasEnded);

    engine::Node *world = nullptr, *hud = nullptr, *enemyNode = nullptr, *hitNode = nullptr, *cameraTarget = nullptr;
    engine::Skeleton *leftPortal = nullptr, *rightPortal = nullptr; // null on defense stages
    float cameraOffset = 0;
    std::string zoneMusic, hitSound;

    engine::Sprite *hpBar = nullptr, *waveBar = nullptr, *specialReady = nullptr;
    engine::Widget *hpBarFrame = nullptr, *waveBarFrame = nullptr, *waveMarker = nullptr, *meterPanel = nullptr;
    engine::Label* meterText = nullptr;
    engine::BitmapLabel* comboText = nullptr;
    engine::Skeleton *goSign = nullptr, *killAnnouncer = nullptr, *comboDisplay = nullptr;
    std::map<const engine::Widget*, CoolingButton> cooldowns;

    Stick stickDirection = Stick::None;
    std::vector<Stick> heldArrows;       // the latest last
    std::optional<float> attackHoldTime; // while the attack is held and has not become a charge
    bool controlsLocked = false;         // the hero is caught in a web

    engine::Widget* noticePanel = nullptr;
    engine::Widget* focusedButton = nullptr; // the battle stands still until it is pressed
    TutorialPhase tutorialPhase = TutorialPhase::Start;
    bool tutorialStepDone = false;

    int aliveCount = 0, spawnedCount = 0, remainingWaves = 0;
    int combo = 0, killStreak = 0, specialMeter = 0;
    float comboTime = 0, killStreakTime = 0, playTime = 0;
    int kills = 0, expGained = 0, goldGained = 0, stars = 0, playerStage = 1;
    bool bossKilled = false, isCleared = false, ended = false, isWin = false, savedByGem = false, savedByFree = false;
};
