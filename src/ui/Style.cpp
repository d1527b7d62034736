/*
 * Each helper creates a widget, hands it to the parent and returns a plain pointer that the caller
 * does not own. Icons and tiles both go through addImage() and differ in where their picture comes
 * from.
 */
#include "ui/Style.h"

#include "engine/core/Diagnostics.h"

using namespace engine;

TextStyle textStyle(float size, Color color) {
    // The outline grows with the text but never gets thinner than 1.5: size 42 gives 3, while size
    // 14 would give 1 and is raised.
    return {.size = size,
            .color = color,
            .outlineColor = palette::kInk,
            .outlineWidth = std::max(1.5f, size / 14),
            .isBold = true};
}

Label* addLabel(Node& parent, std::string text, float size, Vec2 position, Color color) {
    Label* label = parent.add(make<Label>(std::move(text), textStyle(size, color)));
    label->setPosition(position);
    return label;
}

Image* addImage(Node& parent, SpriteFrame frame, Vec2 position, float scale) {
    Image* image = parent.add(make<Image>(std::move(frame)));
    image->setPosition(position);
    image->setScale(scale);
    return image;
}

Image* addIcon(Node& parent, const std::string& frame, Vec2 position, float scale) {
    return addImage(parent, sheetFrame(frame), position, scale);
}

Image* addTile(Node& parent, Size size, Color color, Vec2 position) {
    // One blank picture serves every tile, stretched as a nine-patch and tinted.
    Image* tile = addImage(parent, imageFile("blank.png"), position);
    tile->setNinePatch(true);
    tile->setSize(size);
    tile->setColor(color);
    return tile;
}

void throwMissingWidget(const Node& parent, std::string_view name) {
    throw DataError("configs/scenes.plist lacks the element \"" + std::string(name) + "\" in \"" + parent.name() +
                    "\"");
}
