/*
 * Starts the game and answers the platform when it goes to the background or returns.
 * quillmoorStart makes the application; launch then sets up the view, the search paths and the
 * managers, in that order, before it builds the first layer on a fresh scene. Going to the
 * background stops the loop, and coming back starts it before the banner is refreshed and the
 * return is announced.
 */
#include "app/GameApplication.h"

#include "app/DifficultyManager.h"
#include "battle/stages/StageManager.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "meta/quests/QuestManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/start/StartLayer.h"
#include "platform/Services.h"
#include "services/AppUtils.h"
#include "services/SoundUtils.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

constexpr float kFrameInterval = 1.0f / 60;
constexpr float kWidestFixedWidthRatio = 1.8f;
constexpr std::array kSearchPaths{"anims", "fonts", "images", "particles", "sounds", "sounds/menu", "sounds/game"};

void setUpView() {
    View& view = runtime().view();
    if (view.name().empty())
        view.setName("Quillmoor_v2");
    // A 2400 by 1080 frame has a ratio of 2.22, above 1.8, and is letterboxed; 1920 by 1080 gives
    // 1.78 and keeps the fixed width.
    const bool isWide = view.frameSize().width / view.frameSize().height > kWidestFixedWidthRatio;
    view.setDesignResolution(kDesignSize, isWide ? ResolutionPolicy::Letterbox : ResolutionPolicy::FixedWidth);
    runtime().setFrameInterval(kFrameInterval);
}

void initServices() {
    save().init();
    AppUtils::init();
    SoundUtils::init();
    DifficultyManager::_singleton->init();
    ConfigManager::_singleton->load();
    LanguageManager::_singleton->load();
    UIManager::getInstance()->load();
    SkeletonManager::getInstance()->loadData();
    stages().load();
    shop().load();
    quests().load();
    tutorial().load();
}

} // namespace

GameApplication::~GameApplication() {
    SoundUtils::end();
}

bool GameApplication::launch() {
    setUpView();
    std::ranges::for_each(kSearchPaths, files::addSearchPath);
    initServices();

    const Ref<Node> scene = make<Node>();
    layers().setScene(scene.get());
    layers().setLayer(make<StartLayer>());
    runtime().runScene(scene);
    platform::services().device->setKeepScreenOn(true);
    return true;
}

void GameApplication::enterBackground() {
    runtime().stopLoop();
    AppUtils::hideAd(AdType::Banner);
}

void GameApplication::enterForeground() {
    runtime().startLoop();
    layers().updateBanner();
    runtime().emit(kForegroundEvent);
}

Application* quillmoorStart() {
    static std::unique_ptr<GameApplication> application;
    logDebug("main", kStartHookName);
    // The static pointer owns the application, so the bare pointer returned stays valid after this
    // call and the caller must not delete it.
    application = std::make_unique<GameApplication>();
    return application.get();
}
