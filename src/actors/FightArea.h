#pragma once

// The stretch of the world that the fight is confined to at the moment.
struct FightArea {
    static FightArea current();

    // Whether x lies at least `margin` inside both edges.
    bool contains(float x, float margin = 0) const { return x >= left + margin && x <= right - margin; }
    float middle() const { return (left + right) / 2; }

    float left, right;
};
