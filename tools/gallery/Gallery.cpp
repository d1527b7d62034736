/*
 * Fills one screen with samples of text, pictures, widgets and baked assets. init puts down a
 * background and calls four methods in turn; addScripts places its labels at fixed points in the
 * upper part, and the others pass their nodes to exhibit, which gives each the next cell of a
 * grid. The order of calls therefore decides where things stand. Pictures take the upper row,
 * widgets and baked things the lower one.
 */
#include "gallery/Gallery.h"

#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Particles.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kColumns = 8;
// Eight columns of 160 fill the design width of 1280 that main.cpp sets. Height is left for two
// rows below the texts.
constexpr Size kCell{160, 190};
constexpr float kIconScale = 0.5f;

SpriteFrame icon() {
    SpriteFrame frame = imageFile("images/app-icon.png");
    frame.size = frame.size * kIconScale;
    // The trim has to be set to the new size too, as it is given in the same units as the size.
    frame.trim = {0, 0, frame.size.width, frame.size.height};
    return frame;
}

} // namespace

// Row 0 is the upper one: its cells start at y 190 + 10 and those of row 1 at 10. The calls here
// make up to 16 exhibits, exactly two rows; a 17th would start at y -180, below the screen. A null
// node still uses up a cell and gets its caption, so callers whose asset may be absent check the
// result.
template <class T>
T* Gallery::exhibit(const std::string& caption, Ref<T> node) {
    const int column = exhibits_ % kColumns, row = exhibits_ / kColumns;
    ++exhibits_;
    const Vec2 middle = Vec2{column * kCell.width, (1 - row) * kCell.height + 10} + kCell.center();
    add(make<Label>(caption, TextStyle{.size = 16}), 1)->setPosition(middle - Vec2{0, 82});
    if (node)
        node->setPosition(middle);
    return add(std::move(node));
}

bool Gallery::init() {
    add(make<ColorLayer>(Color{58, 50, 84}), -1);
    addScripts();
    addPictures();
    addWidgets();
    addBakedThings();
    return true;
}

void Gallery::addScripts() {
    constexpr std::array kSamples{
        "The quick brown fox jumps över the lazy dog", "Съешь же ещё этих мягких французских булок",
        "Chiến đấu để bảo vệ những người ở lại",       "ผู้กล้าที่ยิ่งใหญ่ต่อสู้เพื่อปกป้องหมู่บ้านน้ำแข็ง",
        "勇士们为了保卫村庄而战斗，直到黎明。",        "勇者たちは村を守るため、夜明けまで戦った。",
        "용사들은 마을을 지키기 위해 싸웠다"};
    const TextStyle plain{.size = 24};
    const TextStyle fancy{.size = 22,
                          .color = kYellow,
                          .outlineColor = kBlack,
                          .outlineWidth = 2,
                          .isItalic = true,
                          .isBold = true,
                          .hAlign = HAlign::Center,
                          .vAlign = VAlign::Center,
                          .area = {170, 84}};
    // Each script is shown twice. The plain samples stand in two columns, at x 320 and 960, with
    // rows 42 apart from y 690 down to 564. The fancy ones stand in one row at x 100 to 1180, 180
    // apart, which leaves 10 between boxes 170 wide.
    for (size_t i = 0; i < kSamples.size(); ++i) {
        const size_t row = i / 2, column = i % 2;
        add(make<Label>(kSamples[i], plain))->setPosition({320.0f + column * 640, 690.0f - row * 42});
        add(make<Label>(kSamples[i], fancy))->setPosition({100.0f + i * 180, 470});
    }
}

void Gallery::addPictures() {
    exhibit("sprite", make<Sprite>(icon()))->setRotation(20);
    exhibit("reduced", make<Sprite>(icon()))->setScale(0.3f);
    exhibit("additive", make<Sprite>(icon()))->setAdditive(true);
    exhibit("part", make<Sprite>(icon()))->setTextureRect({0, 0, 80, 100});
    exhibit("radial", make<RadialProgress>(icon()))->setPercent(70);
    Image* patch = exhibit("nine-patch", make<Image>(icon()));
    patch->setNinePatch(true);
    patch->setSize({150, 100});
    // The same circle and picture twice, so that the two clips can be compared side by side.
    for (const bool isInverted : {false, true}) {
        Clip* clip = exhibit(isInverted ? "inverted clip" : "clip", make<Clip>());
        clip->setCircle({}, 40, 64);
        clip->setInverted(isInverted);
        clip->add(make<Sprite>(icon()));
    }
}

void Gallery::addWidgets() {
    Label* lastKey = exhibit("last key", make<Label>("none"));
    // The handler holds a plain pointer to the label, which is a child of this node and isn't
    // removed here.
    setKeyHandler([lastKey](const KeyEvent& event) {
        lastKey->setText(fmt::format("{} {}", static_cast<int>(event.key), event.isDown ? "down" : "up"));
        return true;
    });
    Button* button = exhibit("button", make<Button>(icon()));
    button->setTitle("Click");
    // The count goes up before it is shown, so the first click turns the title into 1.
    button->onClick([this, button] { button->setTitle(std::to_string(++clicks_)); });
    exhibit("disabled", make<Button>(icon()))->setEnabled(false);
    exhibit("check box", make<CheckBox>(icon(), icon()))->setPictureScales(1, 0.5f);
    ListView* list = exhibit("list", make<ListView>(ListView::Axis::Vertical, Size{130, 130}));
    list->setAnchor(anchor::kCenter);
    // Twenty entries would have to be 6.5 high or less to fit into 130, so there is something to
    // scroll.
    for (int i = 1; i <= 20; ++i)
        list->addEntry(make<Label>(fmt::format("Entry {}", i)));
}

void Gallery::addBakedThings() {
    exhibit("bitmap font", make<BitmapLabel>("-128", "fonts/digit.fnt"));
    if (Skeleton* hero = exhibit("skeleton", make<Skeleton>("swordman.skel", "swordman.atlas", 0.6f))) {
        hero->setY(hero->y() - 60);
        hero->play("move", true);
    }
    // Shows the first property list found and stops there, even if it could not be loaded. With
    // none in the folder, no cell is used.
    for (const std::string& file : files::list("particles"))
        if (file.ends_with(".plist")) {
            if (Particles* particles = exhibit("particles", make<Particles>(file)))
                particles->setSpawnArea({100, 100});
            break;
        }
}
