/*
 * Loads in phases that update() steps through: pictures, then frame sheets and skeletons, then
 * sounds, then the call to onDone_. Each phase is taken once and leaves Idle behind, and the
 * loaders' callbacks set the next one, so the frames in between only wait. Those callbacks hold
 * the layer weakly and do nothing once it is gone. The lists of files are read once and shared by
 * all loading screens.
 */
#include "ui/LoadingLayer.h"

#include "actors/bosses/fenrir/Fenrir.h"
#include "actors/bosses/giant-demon/GiantDemon.h"
#include "actors/bosses/harpy/Harpy.h"
#include "actors/bosses/spider-queen/SpiderQueen.h"
#include "actors/enemy/DemonFace.h"
#include "actors/player/Archer.h"
#include "actors/player/Mage.h"
#include "actors/player/Swordman.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

#include <array>
#include <map>
#include <set>
#include <utility>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

constexpr Color kBackground{21, 95, 120};
constexpr int kLastSpinnerFrame = 23;
constexpr float kSpinnerFrameSeconds = 0.05f;
constexpr float kCaptionY = 170;
// The two shares add up to 1. Half of the pictures give a progress of 0.3; all of them and half of
// the sounds give 0.6 + 0.4 * 0.5 = 0.8.
constexpr float kImagesShare = 0.6f, kSoundsShare = 0.4f;

const Names commonFramePlists{"common.plist", "inventory.plist"};
const Names menuFramePlists{"menu.plist", "costume.plist", "shop.plist", "quest.plist"};
const Names gameFramePlists{"game.plist", "special-skill.plist"};
// The place in this list is the zone index, counted from 0, so index 4 brings the pictures of
// "zone-5".
const std::vector<Names> zoneImageLists{{"zone-1", "monsters-1", "harpy"},
                                        {"zone-2", "monsters-2", "fenrir", "rat"},
                                        {"zone-3", "monsters-3", "necromaner", "magic-orb"},
                                        {"zone-4", "monsters-4", "spider-queen", "lamia"},
                                        {"zone-5", "monsters-5", "giant-demon"}};

// Kinds not named here bring nothing on mid-fight.
const FightExtras* extrasOf(PlayerType hero) {
    switch (hero) {
    case PlayerType::Swordman: return &Swordman::kFightExtras;
    case PlayerType::Mage: return &Mage::kFightExtras;
    case PlayerType::Archer: return &Archer::kFightExtras;
    default: return nullptr;
    }
}

const FightExtras* extrasOf(EnemyType kind) {
    switch (kind) {
    case EnemyType::DemonFace: return &DemonFace::kFightExtras;
    case EnemyType::Harpy: return &Harpy::kFightExtras;
    case EnemyType::Fenrir: return &Fenrir::kFightExtras;
    case EnemyType::SpiderQueen: return &SpiderQueen::kFightExtras;
    case EnemyType::GiantDemon: return &GiantDemon::kFightExtras;
    default: return nullptr;
    }
}
// Status icons, and the health bar of a boss, which comes on mid-fight.
const Names battlePictures{"buff-armor", "buff-damage",  "buff-protect", "buff-slow",
                           "buff-burn",  "hp-bar-frame", "hp-bar-pink"};

// The sounds come from listing two folders and the pictures from a configuration file, whose
// "common" group goes into both picture lists.
struct ResourceLists {
    Names menuImageList, gameImageList;
    Names menuSoundList = files::list("sounds/menu"), gameSoundList = files::list("sounds/game");

    ResourceLists() {
        constexpr const char* kFile = "configs/images.plist";
        const ValueDict groups = readDict(kFile);
        for (const auto& [list, side] : {std::pair{&menuImageList, "menu"}, std::pair{&gameImageList, "game"}})
            for (const char* group : {"common", side})
                for (const Value& name : required(groups, group, kFile).list())
                    list->push_back(name.toString());
    }
};

std::set<EnemyType> enemyKindsOfCurrentStage() {
    const StageManager& manager = stages();
    // The zone index is tested first, because getCurrentZone() needs a valid one. The tutorial
    // stage is asked for its enemies even when the indexes point at no listed stage; otherwise the
    // set is empty.
    const bool isListed =
        manager.zoneIndex < manager.zones.size() && manager.stageIndex < manager.getCurrentZone().stages.size();
    return manager.isTutorial || isListed ? manager.getCurrentStage().enemyKinds() : std::set<EnemyType>{};
}

// The birds, stars and such that fly past now and then.
Names sceneryFiguresOfCurrentZone() {
    // Objects without an "anim" entry add no figure, and a zone index past the list gives an empty
    // result.
    Names figures;
    if (stages().zoneIndex < stages().zones.size())
        for (const ValueDict& object : stages().getCurrentZone().animObjects)
            if (object.contains("anim"))
                figures.push_back(Utils::getString(object, "name"));
    return figures;
}

// The screen's own pictures stay for the whole run, decoded the first time that a renderer can, so that the screen
// shows at once whenever it comes.
void keepOwnPictures() {
    constexpr std::array kFiles{"loading.png", "loading-caption.png"};
    static std::vector<std::shared_ptr<Texture>> kept;
    for (const char* file : kFiles) {
        // The first call fills the list with both textures, and later calls find it full and add
        // nothing. Holding the shared pointers is what keeps the textures alive when the cache is
        // purged.
        if (kept.size() < kFiles.size())
            kept.push_back(textures::get(file));
        // Nothing waits for these two, so the callback is empty and they do not count towards the
        // progress.
        textures::loadAsync(file, {});
    }
}

const ResourceLists& resources() {
    // Built on the first call and kept until the program ends, so later loading screens read no
    // lists again.
    static const ResourceLists lists;
    return lists;
}

} // namespace

Ref<LoadingLayer> LoadingLayer::create(LoadingType type, std::function<void()> onDone) {
    return make<LoadingLayer>(type, std::move(onDone));
}

// BaseLayer::init() is not called, so this screen has no scene description, no back button and no
// Back key handler: a load cannot be left half-way.
bool LoadingLayer::init() {
    setColor(kBackground);
    setOpacity(255);
    setUpdating(true);

    // The sheet is needed only while the spinner's frames are looked up, and is unloaded again
    // below.
    sheets::load("loading.plist");
    Sprite* spinner = add(make<Sprite>());
    spinner->setPosition(windowSize().center());
    spinner->run(
        act::forever(act::flipbook(Utils::getAnimation("loading_%d", kLastSpinnerFrame, 0), kSpinnerFrameSeconds)));
    addImage(*this, imageFile("loading-caption.png"), {windowSize().width / 2, kCaptionY});
    sheets::unload("loading.plist");
    resources(); // a broken list stops the game here rather than half-way
    return true;
}

void LoadingLayer::update(float /*dt*/) {
    // The screen this one replaced goes at the end of the frame that brought this one; purged earlier, its pictures
    // would stay in memory beside the new ones.
    if (!hasSeenAFrameEnd_) {
        hasSeenAFrameEnd_ = true;
        return;
    }
    // The phase goes back to Idle before its work starts, not after it. With an empty picture
    // list, loadImages() sets LoadSounds within this very call, and a later reset would wipe that
    // out and stall the screen.
    switch (std::exchange(phase_, Phase::Idle)) {
    case Phase::LoadImages:
        sheets::purge(); // first, since its frames hold textures
        textures::purge();
        keepOwnPictures();
        listImages();
        return loadImages();
    case Phase::LoadSounds: return loadSounds();
    // The callback may replace this screen, so nothing here touches the layer after it.
    case Phase::Finish: return onDone_ ? onDone_() : void();
    case Phase::Idle: return;
    }
}

// Gathers the names for this load. Figures go into both lists: images_ to have their pictures
// decoded, and figures_ to have their skeletons read by finishImages() afterwards.
void LoadingLayer::listImages() {
    // This is a copy, so the battle's own additions below do not pile up in the shared lists.
    images_ = type_ == LoadingType::Game ? resources().gameImageList : resources().menuImageList;
    figures_.clear();
    if (type_ == LoadingType::Game) {
        const auto addAll = [this](const Names& names) { std::ranges::copy(names, std::back_inserter(images_)); };
        const auto addExtras = [&](const FightExtras& extras) {
            addAll(extras.figures);
            addAll(extras.pictures);
            std::ranges::copy(extras.figures, std::back_inserter(figures_));
        };
        // A zone index past the table adds no zone pictures, and the rest of the battle still
        // loads.
        if (stages().zoneIndex < zoneImageLists.size())
            addAll(zoneImageLists[stages().zoneIndex]);
        const PlayerType hero = save().currentPlayerType();
        images_.push_back(Commons::getPlayerName(hero));
        if (const int ally = save().getInt(SaveKey::SelectedAlly); ally != kNoAlly)
            images_.push_back(Commons::getAllyName(allyTypeOf(ally)));
        if (const FightExtras* extras = extrasOf(hero))
            addExtras(*extras);
        for (const EnemyType kind : enemyKindsOfCurrentStage())
            if (const FightExtras* extras = extrasOf(kind))
                addExtras(*extras);
        // Scenery takes the same path as the extras, so its skeletons are read ahead too.
        addExtras({.figures = sceneryFiguresOfCurrentZone(), .pictures = battlePictures});
    }
    // This runs last so that it covers the names from every source.
    std::ranges::for_each(images_, Utils::getFileName);
}

// Every picture decodes at once, the largest first since it takes longest, and the list is done when the last has
// come in.
void LoadingLayer::loadImages() {
    // With no pictures there would be no callback to finish the phase, so it is finished here.
    if (images_.empty())
        return finishImages();
    // An empty name or an unknown texture counts as size 0 and sorts last, but it is still
    // requested, since the total includes it.
    const auto area = [](const std::string& image) {
        const auto texture = image.empty() ? nullptr : textures::get(image);
        return texture ? texture->pixelSize().width * texture->pixelSize().height : 0;
    };
    std::vector<std::pair<float, const std::string*>> bySize;
    // The pointers refer to elements of images_, which must not grow or shrink while they are in
    // use.
    for (const std::string& image : images_)
        bySize.emplace_back(area(image), &image);
    std::ranges::stable_sort(bySize, std::greater{}, &std::pair<float, const std::string*>::first);
    for (const auto& [size, image] : bySize)
        textures::loadAsync(*image, [self = Weak(this)] {
            if (!self)
                return;
            // Arrivals are counted in whatever order they come, and a name listed twice counts
            // twice, as it does in the total. With 50 names, the 25th arrival gives 0.6 * 25 / 50
            // = 0.3.
            const size_t loaded = ++self->imagesLoaded_;
            self->progress = kImagesShare * static_cast<float>(loaded) / static_cast<float>(self->images_.size());
            if (loaded == self->images_.size())
                self->finishImages();
        });
}

void LoadingLayer::finishImages() {
    // The sounds wait for a later update(), so everything below is done before they start.
    phase_ = Phase::LoadSounds;
    // The purge at the start emptied the sheets, so the common ones are loaded again each time.
    std::ranges::for_each(commonFramePlists, sheets::load);
    std::ranges::for_each(type_ == LoadingType::Game ? gameFramePlists : menuFramePlists, sheets::load);
    for (const std::string& figure : figures_)
        SkeletonManager::getInstance()->newSkeleton(figure, figure, 1, false); // the files stay read
}

void LoadingLayer::loadSounds() {
    const auto onProgress = [self = Weak(this)](float done) {
        if (!self)
            return;
        self->progress = kImagesShare + kSoundsShare * done;
        // Only a report of exactly 1 ends the phase. onDone_ is left to the next update() rather
        // than called from inside the sound loader.
        if (done == 1)
            self->phase_ = Phase::Finish;
    };
    // Going to the menus drops the battle sounds, while going into battle leaves the menu sounds
    // loaded.
    if (type_ != LoadingType::Game)
        SoundUtils::unloadList(resources().gameSoundList);
    SoundUtils::loadList(type_ == LoadingType::Game ? resources().gameSoundList : resources().menuSoundList, onProgress,
                         true);
}
