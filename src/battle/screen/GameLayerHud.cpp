/*
 * Builds the overlay of a battle and keeps its figures current. initUIs looks up the layout's
 * widgets by name, adds bars, timers and effects to hud, and stores pointers to the parts that
 * change. The order matters: pictures are set before their sizes are read or copied, and updateHud
 * comes last because it uses what the other steps stored. From then on the game loop calls
 * updateHud, which writes the hero's health, remainingWaves and specialMeter into those widgets.
 */
#include "battle/screen/GameLayer.h"

#include "actors/player/Player.h"
#include "battle/screen/BattleConstants.h"
#include "battle/screen/Cooldown.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/BitmapLabel.h"
#include "services/Utils.h"

#include <fmt/core.h>

#include <utility>

using namespace engine;
using namespace battle;

namespace {

constexpr int kSkillSlots = 4;
constexpr Vec2 kSkillMiddle{70, 70};
constexpr float kSkillScale = 0.65f, kSpecialScale = 0.8f;
constexpr Size kStickArea{450, 150};

// Measures from the window's top right corner; y grows upwards, so in a 1280 by 720 window (150,
// 150) becomes (1130, 570).
Vec2 fromTopRight(float left, float down) {
    return {windowSize().width - left, windowSize().height - down};
}

Vec2 belowTopMiddle(float down) {
    return fromTopRight(windowSize().width / 2, down);
}

// A fill that lies on its frame, stretched to the frame's width.
Sprite* addBar(Node& hud, const Widget& frame, const std::string& file) {
    Sprite* bar = hud.add(make<Sprite>(imageFile(file)));
    bar->setAnchor(frame.anchor());
    bar->setPosition(frame.position());
    // A picture without width counts as 1 wide, so that this does not divide by zero.
    bar->setScaleX(frame.size().width / std::max(1.0f, bar->size().width));
    return bar;
}

// Cuts the picture instead of squeezing it: at 0.25, a frame 200 wide shows its first 50 units at
// the scale set by addBar.
void fill(Sprite& bar, float fraction) {
    bar.setTextureRect({0, 0, bar.frame().size.width * fraction, bar.frame().size.height});
}

} // namespace

void GameLayer::initUIs() {
    hpBarFrame = widget("char-hp-bar");
    hpBar = addBar(*hud, *hpBarFrame, "char-hp-status.png");
    label("levelText")->setText(fmt::format("{} {}", tr("level"), save().getInt(SaveKey::PlayerLevel)));
    auto* avatar = widget<Image>("avatar");
    avatar->setFrame(sheetFrame("char-" + Commons::getPlayerName(save().currentPlayerType())));
    avatar->setAnchor(anchor::kBottom);
    // The pause screen pauses every sound, so the click is played after it has opened.
    auto* pause = widget<BaseButton>("btn-pause");
    // The exchange leaves the button without a sound of its own, and the handler keeps it for
    // onPauseClicked.
    pause->onClick([this, sound = std::exchange(pause->clickSound, {})] { onPauseClicked(sound); });

    // Goes before the loop, which measures the special face; the picture and scale of that face
    // are set here.
    initSpecialButton();
    for (const auto& [name, face, margin] :
         {std::tuple{"specialButton", "special", Size{}}, std::tuple{"attackButton", "attack", Size{60, 0}},
          std::tuple{"jumpButton", "jump", Size{40, 20}}, std::tuple{"dashButton", "dash", Size{40, 20}}}) {
        // The button is its face as shown plus a margin, so an attack face of 100 by 100 gives a
        // button of 160 by 100.
        const Size shown = widget(face)->bounds().size();
        initButton(*widget(name), {shown.width + margin.width, shown.height + margin.height});
    }
    // A negative index means that no such skill was found, and the dash then gets no timer.
    if (const int dash = Commons::findSkillIndex(static_cast<int>(PlayerAttackType::DashAttack)); dash >= 0)
        named(newCooldown(*widget("dashButton"), dash, MessageType::Dash), "dashCooldown");
    for (int slot = 0; slot < kSkillSlots; ++slot)
        initSkill(slot);

    Widget* knob = widget("analog");
    knob->setTag(static_cast<int>(knob->x()));
    Button* stick = named(hud->add(make<Button>()), "analogButton");
    stick->setPosition(knob->position());
    initButton(*stick, kStickArea);

    killAnnouncer = addEffect(*hud, "kill", belowTopMiddle(150));
    comboDisplay = addEffect(*hud, "hit", fromTopRight(150, 150));
    comboDisplay->setVisible(false);
    comboText = comboDisplay->add(make<BitmapLabel>("", "digit.fnt"));
    comboText->setAnchor(anchor::kRight);
    comboText->setX(-30);
    comboText->setColor(kYellow);
    comboText->setScale(0.8f);
    goSign = named(addEffect(*hud, "go", fromTopRight(100, 200)), "goSign");
    goSign->setVisible(false);
    // Plays in a loop even while hidden; the fight point code just switches its visibility.
    goSign->play("go", true);

    initStageProgress();
    initPowerUps();
    if (stages().isTutorial)
        initTutorial();
    updateHud();
}

// Centres the faces on the new size, so that a button can be larger than its picture. The stick
// has no children and just takes the size.
void GameLayer::initButton(Widget& button, Size size) {
    listenForTouches(button);
    button.setSize(size);
    for (const Ref<Node>& face : button.children()) {
        face->setAnchor(anchor::kCenter);
        face->setPosition(size.center());
    }
}

// The face carries the ready animation and the filling meter, and showSpecialReady shows one of
// the two at a time. Both must exist before it is called.
void GameLayer::initSpecialButton() {
    auto* face = widget<Image>("special");
    face->setFrame(sheetFrame(fmt::format("ic-{}-special", Commons::getPlayerName(save().currentPlayerType()))));
    face->setScale(kSpecialScale);
    specialReady = face->add(make<Sprite>());
    specialReady->setPosition(face->size().center());
    specialReady->run(act::forever(act::flipbook(Utils::getAnimation("special-skill-%d", 5, 1), 0.05f)));
    // It takes the touches meant for the button while the meter fills.
    meterPanel = named(addImage(*face, imageFile("cooldown.png"), face->size().center()), "meterPanel");
    meterPanel->setTouchable(true);
    meterText = addLabel(*meterPanel, "0%", 22, meterPanel->size().center(), palette::kPaleGold);
    showSpecialReady(false);
    // A trial starts with a full meter. The panel is still visible here, so the first updateHud
    // notices this and switches to ready.
    specialMeter = stages().isTrial ? kFullMeter : 0;
}

void GameLayer::showSpecialReady(bool isReady) {
    specialReady->setVisible(isReady);
    meterPanel->setVisible(!isReady);
}

// The slot is added to the number of Skill1, so the four skill attack types, and likewise the four
// skill messages, must stay consecutive.
void GameLayer::initSkill(int slot) {
    const int index = Commons::findSkillIndex(static_cast<int>(PlayerAttackType::Skill1) + slot);
    if (index < 0)
        return;
    const Config& skill = configRow(ConfigType::Skills, index);
    auto* button = widget<Image>(fmt::format("skill-{}", slot + 1));
    button->setScale(kSkillScale);
    addIcon(*button, "ring", kSkillMiddle, 0.8f)->setZ(-1);

    // A locked skill returns before it becomes touchable or gets a timer, so it has no entry in
    // cooldowns. A trial ignores the level.
    if (save().getInt(SaveKey::PlayerLevel) < skill.getInt("lvlUnlock") && !stages().isTrial) {
        button->setFrame(imageFile("cooldown.png"));
        addIcon(*button, "ic-locked", kSkillMiddle, 1.5f)->setColor(palette::kPaleGold);
        return;
    }
    // The icon follows the current character; with two icons, character 2 falls back to the first.
    if (const std::vector<std::string>& icons = skill.getStringVec("icons"); !icons.empty())
        button->setFrame(sheetFrame(icons[save().currentCharacter < std::ssize(icons) ? save().currentCharacter : 0]));
    button->setTouchable(true);
    listenForTouches(*button);
    newCooldown(*button, index, static_cast<MessageType>(static_cast<int>(MessageType::Skill1) + slot));
}

// Each level above the first takes cooldownUp off the wait: with 10 and 0.5, level 3 waits 10 - 2
// * 0.5 = 9. The index must be valid, which both callers check. The timer lies on hud at the
// button's place, not inside the button, and cooldowns ties the two together.
Cooldown* GameLayer::newCooldown(Widget& button, int skillIndex, MessageType message) {
    const Config& skill = configRow(ConfigType::Skills, skillIndex);
    const auto levelsGained = static_cast<float>(save().getIntAt(SaveKey::SkillLevels, skillIndex) - 1);
    Cooldown* timer = hud->add(
        make<Cooldown>(Commons::rounded(skill.getFloat("cooldown") - levelsGained * skill.getFloat("cooldownUp"))));
    timer->setPosition(button.position());
    timer->setScale(kSkillScale);
    cooldowns[&button] = {timer, message};
    return named(timer, button.name() + "-cooldown");
}

void GameLayer::initStageProgress() {
    waveBarFrame = widget("lvl-bar");
    waveMarker = widget("progressNode");
    waveBar = addBar(*hud, *waveBarFrame, "lvl-status.png");
    // The marker carries copies of the portrait, so the avatar must have its picture by now.
    for (const char* name : {"char-frame", "avatar"}) {
        Widget* portrait = waveMarker->add(widget(name)->clone());
        portrait->setAnchor(anchor::kCenter);
        portrait->setPosition({});
    }
    // A mark where the bar will stand at the end of each fight point.
    const Stage& stage = stages().getCurrentStage();
    const Widget* start = widget("lvl-box");
    // With a bar 400 wide and fight points of 2 and 3 waves, the marks stand 160 and 400 to the
    // right of lvl-box.
    float x = start->x();
    for (const std::vector<Wave>& waves : stage.fightPoints) {
        x += waveBarFrame->size().width * static_cast<float>(waves.size()) /
             static_cast<float>(std::max(1, stage.getTotalWave()));
        hud->add(start->clone(), start->z())->setX(x);
    }
    const std::string title = trf("key_title_zone_stage", static_cast<int>(stages().zoneIndex) + 1,
                                  static_cast<int>(stages().stageIndex) + 1);
    addLabel(*hud, fmt::format("{} ({})", title, tr(stages().getDifficultyKey())), 24, belowTopMiddle(70),
             palette::kGold);
}

// The experience and gold ones take effect on the result screen.
void GameLayer::initPowerUps() {
    constexpr float kIconStep = 50, kBelowPause = 80;
    Vec2 place{0, widget("btn-pause")->y() - kBelowPause};
    for (const size_t id : stages().powerUps) {
        // An unknown id is skipped and takes up no icon space.
        if (id >= StageManager::getPowerUps().size())
            continue;
        const auto percent = static_cast<float>(StageManager::getPowerUps()[id]);
        if (id == kPowerUpDef) {
            hero->increaseDefPercent(percent);
        } else if (id == kPowerUpAtk) {
            hero->increaseAtkPercent(percent);
        } else if (id == kPowerUpHp) {
            // Raises the maximum and fills it up: 500 with 10 percent becomes 550 of 550.
            hero->maxHp += Commons::rounded(percent / 100 * static_cast<float>(hero->maxHp));
            hero->hp = hero->maxHp;
        }
        place.x += kIconStep;
        addIcon(*hud, fmt::format("ic-pwup-{}", id + 1), place, 0.5f);
    }
}

// Progress is the share of waves that no longer remain: 5 in total with 3 left gives 0.4. The
// clamp keeps the bar and the marker within the frame.
void GameLayer::updateHud() {
    const int total = std::max(1, stages().getCurrentStage().getTotalWave());
    const float progress =
        std::clamp(static_cast<float>(total - remainingWaves) / static_cast<float>(total), 0.0f, 1.0f);
    fill(*hpBar, hero->getHpPercent());
    fill(*waveBar, progress);
    waveMarker->setX(waveBarFrame->x() + waveBarFrame->size().width * progress);
    // A visible panel means that the meter is still filling. Once hidden, the meter is left alone
    // until showSpecialReady(false) brings the panel back.
    if (meterPanel->isVisible()) {
        meterText->setText(std::to_string(specialMeter) + "%");
        showSpecialReady(specialMeter >= kFullMeter);
    }
}
