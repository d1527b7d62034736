#include "ui/LoadingLayer.h"

#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

#include <utility>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

constexpr Color kBackground{21, 95, 120};
constexpr int kLastSpinnerFrame = 23;
constexpr float kSpinnerFrameSeconds = 0.05f;
constexpr float kCaptionY = 170;
constexpr float kImagesShare = 0.6f, kSoundsShare = 0.4f;

const Names commonFramePlists{"common.plist", "inventory.plist"};
const Names menuFramePlists{"menu.plist", "costume.plist", "shop.plist", "quest.plist"};
const Names gameFramePlists{"game.plist", "special-skill.plist"};
const std::vector<Names> zoneImageLists{{"zone-1", "monsters-1", "harpy"},
                                        {"zone-2", "monsters-2", "fenrir", "rat"},
                                        {"zone-3", "monsters-3", "necromaner", "magic-orb"},
                                        {"zone-4", "monsters-4", "spider-queen", "lamia"},
                                        {"zone-5", "monsters-5", "giant-demon"}};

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

const ResourceLists& resources() {
    static const ResourceLists lists;
    return lists;
}

} // namespace

Ref<LoadingLayer> LoadingLayer::create(LoadingType type, std::function<void()> onDone) {
    return make<LoadingLayer>(type, std::move(onDone));
}

bool LoadingLayer::init() {
    setColor(kBackground);
    setOpacity(255);
    setUpdating(true);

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
    switch (std::exchange(phase_, Phase::Idle)) {
    case Phase::LoadImages:
        textures::purge();
        sheets::purge();
        listImages();
        return loadNextImage();
    case Phase::LoadSounds: return loadSounds();
    case Phase::Finish: return onDone_ ? onDone_() : void();
    case Phase::Idle: return;
    }
}

void LoadingLayer::listImages() {
    images_ = type_ == LoadingType::Game ? resources().gameImageList : resources().menuImageList;
    if (type_ == LoadingType::Game) {
        if (stages().zoneIndex < zoneImageLists.size())
            std::ranges::copy(zoneImageLists[stages().zoneIndex], std::back_inserter(images_));
        images_.push_back(Commons::getPlayerName(save().currentPlayerType()));
        if (const int ally = save().getInt(SaveKey::SelectedAlly); ally != kNoAlly)
            images_.push_back(Commons::getAllyName(allyTypeOf(ally)));
    }
    std::ranges::for_each(images_, Utils::getFileName);
}

void LoadingLayer::loadNextImage() {
    if (imagesLoaded_ == images_.size()) {
        phase_ = Phase::LoadSounds;
        std::ranges::for_each(commonFramePlists, sheets::load);
        std::ranges::for_each(type_ == LoadingType::Game ? gameFramePlists : menuFramePlists, sheets::load);
        return;
    }
    textures::loadAsync(images_[imagesLoaded_], [self = Weak(this)] {
        if (!self)
            return;
        self->progress =
            kImagesShare * static_cast<float>(++self->imagesLoaded_) / static_cast<float>(self->images_.size());
        self->loadNextImage();
    });
}

void LoadingLayer::loadSounds() {
    const auto onProgress = [self = Weak(this)](float done) {
        if (!self)
            return;
        self->progress = kImagesShare + kSoundsShare * done;
        if (done == 1)
            self->phase_ = Phase::Finish;
    };
    if (type_ != LoadingType::Game)
        SoundUtils::unloadList(resources().gameSoundList);
    SoundUtils::loadList(type_ == LoadingType::Game ? resources().gameSoundList : resources().menuSoundList, onProgress,
                         true);
}
