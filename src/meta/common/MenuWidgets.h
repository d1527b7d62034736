#pragma once

#include "engine/widgets/ListView.h"
#include "services/SoundUtils.h"
#include "ui/BaseButton.h"
#include "ui/Style.h"

#include <array>

namespace engine {
class Skeleton;
}

namespace palette {
constexpr engine::Color kGem = kSwitchedOn;
constexpr engine::Color kWarning = kSwitchedOff;
constexpr engine::Color kGain = engine::kGreen;
} // namespace palette

// Keys of the stat tables; their icons are "ic-" and the key. All but the last grow with levels.
constexpr std::array<const char*, 4> kStatNames{"hp", "atk", "def", "spd"};
constexpr size_t kGrowingStatCount = 3;
constexpr float kStatRowPitch = 45;

// The add functions add to `parent` and give back what they added.
engine::Node* addGroup(engine::Node& parent, engine::Vec2 position = {}, int z = 0);
// A label that starts at `position`, and shrinks rather than grow wider than `maxWidth` (0: no limit).
engine::Label* addLeftLabel(engine::Node& parent, std::string text, float size, engine::Vec2 position,
                            engine::Color color, float maxWidth = 0);
engine::Label* addRightLabel(engine::Node& parent, std::string text, float size, engine::Vec2 position,
                             engine::Color color, float maxWidth = 0);
BaseButton* addButton(engine::Node& parent, const std::string& frame, engine::Vec2 position,
                      const std::string& sound = sfx::kTap);
BaseButton* addSizedButton(engine::Node& parent, const std::string& frame, engine::Size size, engine::Vec2 position,
                           const std::string& sound = sfx::kTap);
// A bouncing list.
engine::ListView* addList(engine::Node& parent, engine::ListView::Axis axis, engine::Size size, engine::Vec2 anchor,
                          engine::Vec2 position);
engine::Widget* addEntry(engine::ListView& list, engine::Size size);
// A hero or an ally, idling at the size the menus show them in. It replaces any earlier node of that name.
engine::Skeleton* showFigure(engine::Node& parent, const std::string& nodeName, const std::string& figure, int skin,
                             engine::Vec2 position, int z = 0);

void showNumber(engine::Label* label, int number);
// Lets the "infoButton" of `screen` switch between a description and the stats that share its place.
void connectStorySwitch(const engine::Node& screen, engine::Node* story, engine::Node* stats);
// "hh:mm:ss"
std::string clockText(long long seconds);
// "Iron Sword (Rare)"
std::string nameWithClass(const std::string& name, int classNumber);

// Sets flames burning on the painted torches of the menus' backdrop, if the screen shows it.
void lightBackdropTorches(engine::Node& screen);
