#pragma once

// What the parts of the battle screen must agree on.
namespace battle {

constexpr const char* kCharacterSavedEvent = "EVENT_CHARACTER_SAVED"; // carries a bool: it was paid with gems

constexpr int kFollowTag = 1987;
constexpr float kCameraGlideSpeed = 400;
constexpr int kFullMeter = 100;

enum WorldDepth { kSceneryDepth, kEnemyDepth, kAllyDepth, kHeroDepth };

} // namespace battle
