#pragma once

// What the parts of the battle screen must agree on.
namespace battle {

constexpr const char* kCharacterSavedEvent = "EVENT_CHARACTER_SAVED"; // carries a bool: it was paid with gems

constexpr int kFollowTag = 1987;
constexpr float kCameraGlideSpeed = 400;
constexpr int kFullMeter = 100;

// Hits show above every fighter, where all of them draw together.
enum WorldDepth { kSceneryDepth, kEnemyDepth, kAllyDepth, kHeroDepth, kHitDepth };

} // namespace battle
