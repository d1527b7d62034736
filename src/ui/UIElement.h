/*
 * Holds what the scene file says about each widget, apart from the widgets themselves. UIManager
 * keeps these templates for good, calls getNode for a fresh widget whenever a scene is loaded, and
 * then applies the shared fields to it.
 */
#pragma once

#include "engine/files/Value.h"
#include "engine/widgets/Widget.h"

constexpr const char* kScenesFile = "configs/scenes.plist";
// Positions in the scene file refer to this area, whatever the window's shape.
constexpr engine::Size kDesignSize{1280, 720};

// The template of one widget of a scene; docs/content.md lists the keys.
class UIElement {
public:
    virtual ~UIElement() = default;

    // Null for a kind that does not exist.
    static std::unique_ptr<UIElement> create(const engine::ValueDict& map);

    virtual engine::Ref<engine::Widget> getNode() const = 0;
    // An override must call this one first, since fallbacks such as the picture's name rest on the
    // shared fields.
    virtual void load(const engine::ValueDict& map);

    int type = 0;
    std::string name, parentName;
    engine::Vec2 position, anchor;
    // UIManager applies these when the window is longer than the design area. Of the three for the
    // position the first that is set wins: addPos, halfAddPos, scalePos.
    bool addPos = false, halfAddPos = false, scaleSize = false, scalePos = false;
    bool flipX = false, flipY = false, scale9Enabled = true;
    int zorder = 0;
    float scaleX = 1, scaleY = 1;
    engine::Size size;
    engine::Color color;

protected:
    bool hasSize() const { return size.width > 0 && size.height > 0; }
};

class UIEImage : public UIElement {
public:
    engine::Ref<engine::Widget> getNode() const override;
    void load(const engine::ValueDict& map) override;

    std::string fileName;
};

class UIEText : public UIElement {
public:
    engine::Ref<engine::Widget> getNode() const override;
    void load(const engine::ValueDict& map) override;

    std::string textFont, text, bmpFont;
    int textSize = 0;
    bool isBold = false;
    engine::Color textColor;
    // Without a value the text has no outline.
    std::optional<engine::Color> outlineColor;
};

class UIEButton : public UIElement {
public:
    engine::Ref<engine::Widget> getNode() const override;
    void load(const engine::ValueDict& map) override;

    std::string fileName, iconName, text, textFont, sfx;
    int textSize = 0;
    bool isBold = false;
    float zoomScale = 0;
    engine::Color textColor;
    std::optional<engine::Color> textOutlineColor;
};
