/*
 * Lets the player browse characters in a scrolling list, with figure, story, skill previews and
 * stat bars for the one being viewed. init builds the widgets and then selects the saved
 * character; clicking an entry goes through the same onCharacterSelected, which updates figure,
 * texts and icons before showOwnership and showCostumes. Two values are kept apart:
 * save().currentCharacter follows browsing, while SaveKey::SelectedCharacter is the chosen one,
 * and the back button sets the first from the second. List entries, the owned set and character_
 * use the same character index.
 */
#include "meta/characters/SelectCharacterLayer.h"

#include "app/Navigation.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "meta/common/MenuWidgets.h"
#include "meta/settings/SettingsLayer.h"
#include "meta/shop/ShopLayer.h"
#include "services/AppUtils.h"
#include "ui/LayerManager.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr const char* kMusic = "bgm01.mp3";
// The value at which each bar is full, in the order of kStatNames; 750 for the first stat fills
// half of it.
constexpr std::array<float, kStatNames.size()> kFullBars{1500, 200, 15, 450};
constexpr std::array kGrowthKeys{"charUpHp", "charUpAtk", "charUpDef"};

struct SkillPreview {
    const char *animation, *iconSuffix;
};
// One entry per skill button in the same order; onCharacterSelected uses a button's index to find
// its icon suffix.
constexpr SkillPreview kSkillPreviews[]{{"skill1", "-skill-1"},
                                        {"skill2", "-skill-2"},
                                        {"skill3", "-skill-3"},
                                        {"skill4", "-skill-4"},
                                        {"special", "-special"}};

constexpr Vec2 kFigureAt{280, -540};
constexpr Size kCharacterEntrySize{120, 100};

} // namespace

bool SelectCharacterLayer::init() {
    BaseLayer::init();
    lightBackdropTorches(*this);
    // Keeps the music from starting over when it was the last played.
    if (SoundUtils::getLastMusic() != kMusic)
        SoundUtils::playMusic(kMusic, true);
    initTopBar();
    label("charStoryText")->setArea({340, 320});
    connectStorySwitch(*this, widget("charStoryText"), widget("infoNode"));
    initSkillPreviews();
    // Has to exist before addStatsItem, which looks it up by name.
    named(addGroup(*widget("infoNode"), {520, -250}), "statsNode");
    for (size_t i = 0; i < kStatNames.size(); ++i)
        addStatsItem(i);
    initCostumes(*widget("parentNode"));
    initCharacters(*widget("parentNode"));
    // Needs the skill buttons and the character list, so it runs after they are built.
    onCharacterSelected(save().getInt(SaveKey::SelectedCharacter));
    return true;
}

void SelectCharacterLayer::onEnter() {
    BaseLayer::onEnter();
    showBalances();
}

void SelectCharacterLayer::showBalances() const {
    showNumber(label("gemText"), save().getInt(SaveKey::Gem));
    showNumber(label("goldText"), save().getInt(SaveKey::Gold));
}

void SelectCharacterLayer::initTopBar() {
    backButton->onClick([] {
        // Browsing has overwritten currentCharacter, so leaving without a choice has to put the
        // chosen character back.
        save().currentCharacter = save().getInt(SaveKey::SelectedCharacter);
        Navigation::show(Destination::Hub);
    });
    widget("settingsButton")->onClick([] { layers().pushLayer(make<SettingsLayer>()); });
    widget("buyGem")->onClick([] { ShopLayer::showPopup(ShopItemTab::Gem); });
    widget("buyGold")->onClick([] { ShopLayer::showPopup(ShopItemTab::Gold); });
}

void SelectCharacterLayer::initSkillPreviews() {
    Node* row = named(addGroup(*widget("infoNode"), {525, -180}), "skillNode");
    row->setScale(0.44f);
    for (const SkillPreview& preview : kSkillPreviews) {
        // Starts without a picture, which onCharacterSelected supplies. The number of buttons
        // already built gives the x position: 0, 155, 310 and so on, before the row's scale.
        BaseButton* button =
            named(addButton(*row, "", {155 * static_cast<float>(skillButtons_.size()), 0}, ""), preview.animation);
        // The reference outlives the loop because kSkillPreviews has static storage. The figure is
        // looked up on each click, since it changes with the character; after the skill it goes
        // back to idle.
        button->onClick([this, &preview] {
            if (auto* figure = find<Skeleton>("charNode")) {
                figure->play(preview.animation, false);
                figure->queue("idle", true);
            }
        });
        skillButtons_.push_back(button);
    }
}

void SelectCharacterLayer::addStatsItem(size_t statIndex) {
    Node& row = *statRows_.emplace_back(
        addGroup(*widget<Node>("statsNode"), {0, -kStatRowPitch * static_cast<float>(statIndex)}));
    addIcon(row, std::string("ic-") + kStatNames[statIndex]);
    Image* frame = named(addImage(row, imageFile("stats-bar.png"), {30, 0}), "frame");
    frame->setAnchor(anchor::kLeft);
    // Shares the frame's position and left anchor, so when onStatsChanged crops it, the bar
    // shortens from the right.
    Sprite* fill = named(row.add(make<Sprite>(imageFile("stats-status.png"))), "statusBar");
    fill->setAnchor(anchor::kLeft);
    fill->setPosition(frame->position());
    named(addLeftLabel(row, "", 18, {170, 0}, palette::kPaleGold), "baseText");
    named(addLeftLabel(row, "", 18, {220, 0}, palette::kGain), "lvlUpText");
}

void SelectCharacterLayer::initCharacters(Node& parent) {
    characterList_ =
        named(addList(parent, ListView::Axis::Horizontal, {700, 200}, anchor::kTopLeft, {50, -530}), "lvChars");
    characterList_->setBounce(false);
    // Added in index order, which lets showOwnership use entries()[character].
    for (int character = 0; character < kPlayerTypeCount; ++character)
        addCharacterItem(character);
    widget("selectButton")->onClick([this] { choose(); });
    widget("gemUnlockCharButton")->onClick([this] { unlockWithGems(); });
    widget("watchUnlockCharButton")->onClick([this] {
        AppUtils::showVideo(*this, [this](float reward) { onUnlockVideoClosed(reward >= 1); });
    });
    widget("tryButton")->onClick([this] { startTrial(); });
}

void SelectCharacterLayer::addCharacterItem(int character) {
    const std::string& name = Commons::getPlayerName(static_cast<PlayerType>(character));
    const Vec2 middle = kCharacterEntrySize.center();
    Widget& entry = *named(addEntry(*characterList_, kCharacterEntrySize), name);
    BaseButton* button = named(addButton(entry, "char-frame", middle), "button");
    button->setPressZoom(0);
    button->onClick([this, character] { onCharacterSelected(character); });
    named(addIcon(entry, "char-" + name, {middle.x, 10}, 0.8f), "avatar")->setAnchor(anchor::kBottom);
    named(addIcon(entry, "ic-used", middle, 0.8f), "used");
    named(addIcon(entry, "ic-locked", middle, 0.8f), "locked")->setColor(palette::kLock);
}

void SelectCharacterLayer::onCharacterSelected(int character) {
    if (character == character_)
        return;
    // Set before showOwnership, which reads character_. The saved SelectedCharacter stays
    // untouched while browsing.
    save().currentCharacter = character_ = character;
    const std::string& name = Commons::getPlayerName(type());
    showFigure(*widget("parentNode"), "charNode", name, 0, kFigureAt, -1);
    label("charName")->setText(trNumbered("char_name_", character + 1));
    label("charStoryText")->setText(trNumbered("char_story_", character + 1));
    for (size_t i = 0; i < skillButtons_.size(); ++i)
        skillButtons_[i]->setNormalFrame(sheetFrame("ic-" + name + kSkillPreviews[i].iconSuffix));
    showOwnership();
    showCostumes();
}

// The select button needs an owned character that isn't already the chosen one; the unlock offers
// replace it while the character is locked.
void SelectCharacterLayer::showOwnership() {
    const std::set<int> owned = save().getIntSet(SaveKey::OwnedCharacters);
    const int chosen = save().getInt(SaveKey::SelectedCharacter);
    for (int character = 0; character < kPlayerTypeCount; ++character) {
        const Widget& entry = *characterList_->entries()[character];
        widgetIn(entry, "used")->setVisible(character == chosen);
        widgetIn(entry, "locked")->setVisible(!owned.contains(character));
    }
    isLocked_ = !owned.contains(character_);
    widget("unlockCharNode")->setVisible(isLocked_);
    widget("selectButton")->setVisible(!isLocked_ && character_ != chosen);
    showNumber(label("watchUnlockCharText"), -kCreditPerVideo);
    showNumber(label("gemUnlockCharText"), remainingPrice());
    showCostumeOwnership();
}

void SelectCharacterLayer::onStatsChanged() const {
    for (size_t i = 0; i < kStatNames.size(); ++i) {
        const Node& row = *statRows_[i];
        // Stats come from the row of the costume on view, so they depend on the costume as well as
        // the character.
        const float value = costumeRow(character_, costume_).getFloat(kStatNames[i]);
        // The full width is taken from the frame and not from the cropped fill. A value of 300
        // against 1500 shows a fifth of the bar; the clamp stops larger values at the full width.
        const Size full = widgetIn(row, "frame")->size();
        widgetIn<Sprite>(row, "statusBar")
            ->setTextureRect({0, 0, std::clamp(value / kFullBars[i], 0.0f, 1.0f) * full.width, full.height});
        widgetIn<Label>(row, "baseText")->setText(fmt::format("{:g}", value));
        // The first kGrowingStatCount stats also show their gain per level, a percentage of the
        // value: 300 at 10 percent reads "+ 30 x lvl".
        if (i < kGrowingStatCount)
            widgetIn<Label>(row, "lvlUpText")
                ->setText(fmt::format("+ {} x lvl",
                                      Commons::rounded(value * commonsConfig().getFloat(kGrowthKeys[i]) / 100)));
    }
}
