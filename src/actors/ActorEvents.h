#pragma once

class Character;

// A target takes each of these once, and forgets it when the attacker announces its end.
struct HitData {
    Character* attacker;
    int attackId;
    int hitIndex;
};

// Hit indices this far apart are different hits that deal the same damage.
constexpr int kTwinHitStride = 100'000;

struct ScreenShake {
    float duration;
    int range;
};

// Custom events, each with what its payload points to.
namespace events {
constexpr const char* kAttackHitRemoved = "eventAttackHitRemoved"; // HitData
constexpr const char* kAttackerRemoved = "eventAttackerRemoved";   // Character
constexpr const char* kSpeedChanged = "EVENT_SPD_CHANGED";         // float: the enemies' extra share of their speed
constexpr const char* kShakeScreen = "EVENT_SHAKE_SCREEN";         // ScreenShake
constexpr const char* kPlayerFrozen = "EVENT_PLAYER_FROZEN";
constexpr const char* kPlayerUnfrozen = "EVENT_PLAYER_UNFROZEN";
} // namespace events
