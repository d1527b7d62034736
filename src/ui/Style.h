#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

// The colours that code gives to texts and marks.
namespace palette {
constexpr engine::Color kGold{249, 205, 16};
constexpr engine::Color kPaleGold{254, 224, 100};
constexpr engine::Color kParchment{240, 227, 172};
constexpr engine::Color kLock{167, 148, 80};
constexpr engine::Color kSwitchedOn{124, 240, 229};
constexpr engine::Color kSwitchedOff{252, 11, 39};
constexpr engine::Color kInk{27, 20, 38};
} // namespace palette

// The game's one text style: outlined, so that it reads on any picture.
engine::TextStyle textStyle(float size, engine::Color color = engine::kWhite);

// These add a centred widget to `parent` and give it back.
engine::Label* addLabel(engine::Node& parent, std::string text, float size, engine::Vec2 position,
                        engine::Color color = engine::kWhite);
engine::Image* addImage(engine::Node& parent, engine::SpriteFrame frame, engine::Vec2 position = {}, float scale = 1);
// A frame of the loaded sheets.
engine::Image* addIcon(engine::Node& parent, const std::string& frame, engine::Vec2 position = {}, float scale = 1);
// A rounded tile of one colour.
engine::Image* addTile(engine::Node& parent, engine::Size size, engine::Color color, engine::Vec2 position = {});

template <class T>
T* named(T* node, std::string name) {
    node->setName(std::move(name));
    return node;
}

[[noreturn]] void throwMissingWidget(const engine::Node& parent, std::string_view name);

// A widget that the scene description must provide, at any depth. A missing one is a DataError.
template <class T = engine::Widget>
T* widgetIn(const engine::Node& parent, std::string_view name) {
    T* found = parent.find<T>(name);
    if (!found)
        throwMissingWidget(parent, name);
    return found;
}
