/*
 * Turns one dictionary of the scene file into a typed template, and the template into a widget.
 * UIElement::create picks the subclass by the "type" number and calls its load, which reads the
 * shared keys first and then its own. getNode builds the widget from those fields, and can be
 * called again for another copy because it changes nothing in the template. It deals with
 * pictures, text and size only; UIManager::loadScene sets the name, anchor, position, scale and
 * colour afterwards.
 */
#include "ui/UIElement.h"

#include "data/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/BitmapLabel.h"
#include "services/Utils.h"
#include "ui/BaseButton.h"
#include "ui/Style.h"

using namespace engine;

namespace {

// The values are the numbers that the scene file writes under "type", from 0 for kCentredImage to
// 3 for kText, so a new kind belongs at the end.
enum ElementType { kCentredImage, kImage, kButton, kText };

constexpr const char* kUsualFont = "Arial";
constexpr int kUsualTextSize = 30;
constexpr float kOutlineWidth = 1;

// Nothing when the key is absent or empty, and `malformed` when it is not six or eight digits long.
std::optional<Color> readColor(const ValueDict& map, std::string_view key, Color malformed = kWhite) {
    const std::string digits = Utils::getString(map, key);
    // A missing colour stays apart from a malformed one, so that callers can choose a different
    // result for each.
    if (digits.empty())
        return std::nullopt;
    return Utils::parseColor(digits).value_or(malformed);
}

// A loose file wins over a frame of the same name.
SpriteFrame findPicture(const std::string& name) {
    // getFileName rewrites its argument, so it gets a copy; the sheets are still searched by the
    // name as given.
    std::string file = name;
    Utils::getFileName(file);
    return !file.empty() ? imageFile(file) : sheets::hasFrame(name) ? sheetFrame(name) : SpriteFrame{};
}

// An element that is only named may be an empty container, but a picture that it asks for should exist.
SpriteFrame pictureOf(const UIElement& element, const std::string& fileName) {
    // The load methods let fileName fall back to the element's name, so equal names mean that no
    // picture of its own was asked for, and an empty frame is accepted.
    const SpriteFrame picture = findPicture(fileName);
    return picture || fileName == element.name ? picture : sheetFrame(fileName);
}

// Both sides must be positive for this to do anything; otherwise the widget keeps its own size and
// scale9Enabled has no effect.
template <class T>
Ref<Widget> sized(Ref<T> widget, bool hasSize, const UIElement& element) {
    if (hasSize) {
        widget->setNinePatch(element.scale9Enabled);
        widget->setSize(element.size);
    }
    return widget;
}

} // namespace

std::unique_ptr<UIElement> UIElement::create(const ValueDict& map) {
    std::unique_ptr<UIElement> element;
    switch (required(map, "type", kScenesFile).toInt()) {
    case kCentredImage:
    case kImage: element = std::make_unique<UIEImage>(); break;
    case kButton: element = std::make_unique<UIEButton>(); break;
    case kText: element = std::make_unique<UIEText>(); break;
    // UIManager::load leaves out an element whose kind is unknown and goes on with the next.
    default: return nullptr;
    }
    element->load(map);
    return element;
}

void UIElement::load(const ValueDict& map) {
    type = Utils::getInt(map, "type");
    name = Utils::getString(map, "name");
    parentName = Utils::getString(map, "parentName");
    const Vec2 fromTopLeft = Utils::getPair(map, "pos");
    // The file measures y downwards from the top-left corner, the engine upwards from the bottom.
    // A "pos" of 100, 20 becomes (100, 700) on the 720 high design area. A centred image ignores
    // "pos".
    position = type == kCentredImage ? windowSize().center() : Vec2{fromTopLeft.x, kDesignSize.height - fromTopLeft.y};
    addPos = Utils::getBool(map, "addPos");
    halfAddPos = Utils::getBool(map, "halfAddPos");
    scaleSize = Utils::getBool(map, "scaleSize");
    scalePos = Utils::getBool(map, "scalePos");
    flipX = Utils::getBool(map, "flipX");
    flipY = Utils::getBool(map, "flipY");
    scale9Enabled = Utils::getBool(map, "scale9Enabled", true);
    zorder = Utils::getInt(map, "zorder");
    // "scale" is the fallback for both axes: with "scale" 2 and "scaleX" 3 the element gets 3
    // across and 2 up.
    const float scale = Utils::getFloat(map, "scale", 1);
    scaleX = Utils::getFloat(map, "scaleX", scale);
    scaleY = Utils::getFloat(map, "scaleY", scale);
    const Vec2 extent = Utils::getPair(map, "size");
    size = {extent.x, extent.y};
    color = readColor(map, "color").value_or(kWhite);
    const std::string anchorName = Utils::getString(map, "anchor");
    // The fallback depends on the type, which must be read before this.
    anchor = Utils::anchorNamed(anchorName,
                                anchorName == "middle" || type == kCentredImage ? anchor::kCenter : anchor::kTopLeft);
}

void UIEImage::load(const ValueDict& map) {
    UIElement::load(map);
    // The fallback is the name, so UIElement::load has to run first.
    fileName = Utils::getString(map, "fileName", name);
}

Ref<Widget> UIEImage::getNode() const {
    return sized(make<Image>(pictureOf(*this, fileName)), hasSize(), *this);
}

void UIEText::load(const ValueDict& map) {
    UIElement::load(map);
    text = Utils::getString(map, "text");
    textFont = Utils::getString(map, "textFont", kUsualFont);
    bmpFont = Utils::getString(map, "bmpFont");
    textSize = Utils::getInt(map, "textSize", kUsualTextSize);
    isBold = Utils::getBool(map, "bold");
    // No colour gives white text, but a malformed one gives clear text. A button's text is white
    // in both cases.
    textColor = readColor(map, "textColor", kClear).value_or(kWhite);
    outlineColor = readColor(map, "outlineColor");
}

Ref<Widget> UIEText::getNode() const {
    // A bitmap font uses just the text and the font's name; the size, colour, outline and text
    // area below don't apply to it.
    if (!bmpFont.empty())
        return make<BitmapLabel>(tr(text), bmpFont);
    TextStyle style{.font = textFont, .size = static_cast<float>(textSize), .color = textColor, .isBold = isBold};
    style.outlineColor = outlineColor.value_or(kClear);
    // Without an outline colour the width is 0, so that no outline takes up room.
    style.outlineWidth = outlineColor ? kOutlineWidth : 0;
    if (hasSize())
        style.area = size;
    // Text is centred in its area only if the element is anchored at its centre; otherwise the
    // style's own alignment stays.
    if (hasSize() && anchor == anchor::kCenter) {
        style.hAlign = HAlign::Center;
        style.vAlign = VAlign::Center;
    }
    return make<Label>(tr(text), style);
}

void UIEButton::load(const ValueDict& map) {
    UIElement::load(map);
    fileName = Utils::getString(map, "fileName", name);
    iconName = Utils::getString(map, "iconName");
    text = Utils::getString(map, "text");
    textFont = Utils::getString(map, "textFont", kUsualFont);
    textSize = Utils::getInt(map, "textSize", kUsualTextSize);
    isBold = Utils::getBool(map, "bold");
    textColor = readColor(map, "textColor").value_or(kWhite);
    textOutlineColor = readColor(map, "textOutlineColor");
    sfx = Utils::getString(map, "sfx");
    zoomScale = Utils::getFloat(map, "zoomScale", 0.1f);
}

Ref<Widget> UIEButton::getNode() const {
    // The pressed picture is optional: it is looked up with findPicture, which gives an empty
    // frame if there is no "-active" picture.
    Ref<BaseButton> button = BaseButton::create(pictureOf(*this, fileName), findPicture(fileName + "-active"));
    button->setPressZoom(zoomScale);
    button->setTitleStyle({.isBold = isBold});
    button->setText(tr(text), textColor, textFont, static_cast<float>(textSize));
    if (textOutlineColor)
        button->setTextOutlineColor(*textOutlineColor, kOutlineWidth);
    // The scene file names the sound without its extension.
    if (!sfx.empty())
        button->clickSound = sfx + ".mp3";
    if (!iconName.empty())
        addImage(*button, pictureOf(*this, iconName))->setAnchor(anchor::kBottomLeft);
    return sized(button, hasSize(), *this);
}
