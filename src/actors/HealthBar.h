#pragma once

#include "engine/render/Sprite.h"

// The small bar over an ally, a boss or the tower; its origin is the middle of its bottom edge.
class HealthBar : public engine::Node {
public:
    static constexpr const char* kFrame = "hp-bar-frame.png";
    static constexpr const char* kFriendFill = "hp-bar-green.png";
    static constexpr const char* kFoeFill = "hp-bar-pink.png";

    // Null when an image is missing.
    static engine::Ref<HealthBar> create(const std::string& frameImage, const std::string& fillImage);

    void updateHp(float fraction);

private:
    engine::Sprite* fill = nullptr;
    float fullWidth = 0;
};
