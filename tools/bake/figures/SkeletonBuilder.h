#pragma once

#include "bake/figures/Atlas.h"
#include "bake/figures/Performance.h"
#include "bake/figures/SkeletonFile.h"
#include "bake/figures/Sprites.h"

#include <set>

namespace bake {

// Turns a figure into the text of its .skel, adding its pictures to an atlas.
class SkeletonBuilder {
public:
    SkeletonBuilder(const Figure& figure, Atlas& atlas);

    std::string build();

private:
    using Frames = std::vector<Performance::Frame>;

    void addRig();
    void addAnimation(const std::string& name, const Motion& motion);
    void addSprite(const FxSprite& sprite, const Motion& motion, AnimationCurves& curves);
    void addShadow(const Frames& frames, AnimationCurves& curves) const;
    // Makes the drawing an attachment of the slot in every skin, and gives the area it covers in the first.
    Rect attach(const std::string& slot, const std::string& drawing, const std::string& color, float shade = 1);

    // SkeletonBuilderHits.cpp
    void addBoxSlots();
    void addBodyBox(const Frames& frames, AnimationCurves& curves) const;
    void addHits(const Motion& motion, const Performance& performance, AnimationCurves& curves);
    void addTrail(int part, float from, float to, const Performance& performance, AnimationCurves& curves);
    Rect sweptArea(int part, float from, float to, const Performance& performance, const Json& where);

    const Figure& figure_;
    Atlas& atlas_;
    SkeletonFile file_;
    float scale_;
    int body_;
    int spriteCount_ = 0;
    std::map<std::pair<std::string, std::string>, Rect> attached_;
    std::set<std::string> usedDrawings_;
};

// The bone that carries the figure's scale. Everything else hangs on it.
constexpr const char* kFigureBone = "figure";

} // namespace bake
