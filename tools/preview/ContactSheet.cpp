/*
 * Poses skeletons at chosen moments and lays clipped pictures of them, or the frames of a sprite
 * sheet, out in captioned rows on one node. Time and skin are state of the skeleton itself, so
 * each picture loads its own and passes through posed and framed into a Page. Page.finish comes
 * last, since the height is known only once the last row is closed.
 */
#include "preview/ContactSheet.h"

#include "engine/files/Value.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <cmath>
#include <stdexcept>

namespace preview {

using namespace engine;

namespace {

constexpr Color kPaper{76, 69, 96}, kCellShade{0, 0, 0, 28}, kBodyBox{80, 255, 120, 40}, kAttackBox{255, 50, 50, 70};
constexpr float kFrameTime = 1.0f / 120;
constexpr float kGap = 4;

// Lays things out in rows from the top left, like words on a page.
class Page {
public:
    explicit Page(float width) : width_(width) {}

    void add(const Ref<Node>& item, const std::string& caption, float captionSize) {
        // At the start of an empty row a break moves nothing, so an item wider than the page still
        // lands there and leaves no blank row above it.
        if (cursor_.x + item->size().width > width_)
            breakRow();
        item->setAnchor(anchor::kTopLeft);
        item->setPosition(cursor_);
        items_->add(item);
        Label* label = items_->add(
            make<Label>(caption, TextStyle{.size = captionSize, .outlineColor = kBlack, .outlineWidth = 1}), 1);
        label->setAnchor(anchor::kTopLeft);
        label->setPosition(cursor_ + Vec2{kGap, 0});
        cursor_.x += item->size().width + kGap;
        rowHeight_ = std::max(rowHeight_, item->size().height + kGap);
    }

    void breakRow() {
        // Rows run down into negative y, so -cursor_.y is the height used so far.
        cursor_ = {0, cursor_.y - rowHeight_};
        rowHeight_ = 0;
    }

    Ref<Node> finish() {
        breakRow();
        Ref<Node> sheet = make<ColorLayer>(kPaper);
        sheet->setSize({width_, -cursor_.y});
        // Lifts the rows so that the first one touches the top: two rows of 504 leave cursor_.y at
        // -1008, and the items go up by 1008.
        sheet->add(items_)->setY(-cursor_.y);
        return sheet;
    }

private:
    Ref<Node> items_ = make<Node>();
    float width_, rowHeight_ = 0;
    Vec2 cursor_;
};

Ref<Skeleton> load(const std::string& name, int skin) {
    // Read on the first call and kept, since load runs at least once for each picture of a
    // skeleton.
    static const ValueList params = readList("configs/skel-params.plist");
    for (const Value& row : params)
        if (row.dict().at("name").toString() == name)
            if (Ref<Skeleton> skeleton =
                    make<Skeleton>(name + ".skel", row.dict().at("atlasName").toString() + ".atlas")) {
                const auto& skins = skeleton->data().skins;
                // A skin past the end becomes the last one: with three skins 9 gives index 2, and
                // with a single skin 1 gives index 0.
                skeleton->setSkin(skins[std::min<size_t>(skin, skins.size() - 1)].name);
                return skeleton;
            }
    throw std::runtime_error("there is no skeleton " + name);
}

// A missing slot and a slot without a box in the current pose both give an empty box, so callers
// test the width.
Rect boxOf(const Skeleton& skeleton, const char* slotName) {
    const Slot* slot = skeleton.findSlot(slotName);
    return slot ? slot->box().value_or(Rect{}) : Rect{};
}

Ref<Skeleton> posed(const std::string& name, int skin, const std::string& animation, float time) {
    Ref<Skeleton> skeleton = load(name, skin);
    skeleton->play(animation, false);
    skeleton->update(time);
    return skeleton;
}

// Without an idle animation the figure is shown halfway through its first one, so 2 seconds long
// means posed at 1. A skeleton with no animations at all throws at at(0).
Ref<Skeleton> standing(const std::string& name, int skin) {
    const Ref<Skeleton> plain = load(name, skin);
    const SkeletonData::Animation& first = plain->data().animations.at(0);
    return plain->hasAnimation("idle") ? posed(name, skin, "idle", 0)
                                       : posed(name, skin, first.name, first.duration / 2);
}

// The view is in the skeleton's own coordinates, before zoom. The skeleton must already be posed,
// as its boxes are read once, here.
Ref<Node> framed(const Ref<Skeleton>& skeleton, const Rect& view, bool showsBoxes, float zoom = 1) {
    const auto addBox = [](Node& parent, const Rect& box, Color color) {
        Node* shape = parent.add(make<ColorLayer>(color));
        shape->setPosition({box.x, box.y});
        shape->setSize(box.size());
    };
    Ref<Clip> cell = make<Clip>();
    cell->setSize(view.size() * zoom);
    cell->setRect(Rect::of(cell->size()));
    addBox(*cell, Rect::of(cell->size()), kCellShade);
    // Shades everything below the origin a second time, which draws a ground line.
    addBox(*cell, {0, 0, cell->size().width, -view.y * zoom}, kCellShade);
    // Brings the view's lower left corner to that of the cell: a view of {-250, -150, 500, 500} at
    // zoom 1 puts the skeleton at (250, 150).
    cell->add(skeleton)->setPosition(Vec2{-view.x, -view.y} * zoom);
    skeleton->setScale(zoom);
    if (showsBoxes) {
        // As children of the skeleton the boxes follow its position and zoom.
        addBox(*skeleton, boxOf(*skeleton, "body_box"), kBodyBox);
        addBox(*skeleton, boxOf(*skeleton, "attack_box"), kAttackBox);
    }
    return cell;
}

// Evenly spread, but with the nearest moved into each hit, which is what one most wants to see.
std::vector<float> momentsOf(const std::string& name, const SkeletonData::Animation& animation, int count) {
    std::vector<float> moments;
    // Takes the middle of equal slices: 1.4 seconds in 7 pictures gives 0.1, 0.3 and so on to 1.3.
    // The count must be at least 1, or there is no moment to move below.
    for (int i = 0; i < count; ++i)
        moments.push_back(animation.duration * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const Ref<Skeleton> skeleton = posed(name, 1, animation.name, 0);
    // Steps through the animation looking for stretches with a live attack box; hitStart is -1
    // outside of them. A hit still live when the animation ends moves nothing.
    for (float hitStart = -1; skeleton->animationTime() < animation.duration; skeleton->update(kFrameTime)) {
        const bool isLive = boxOf(*skeleton, "attack_box").width > 0;
        if (!isLive && hitStart >= 0) {
            // A hit from 0.5 to 0.6 gives 0.56, which replaces 0.5 among the moments above. The
            // nearest is always a neighbour of the new time, so the moments stay in order.
            const float late = std::lerp(hitStart, skeleton->animationTime(), 0.6f);
            *std::ranges::min_element(moments, {}, [&](float moment) { return std::abs(moment - late); }) = late;
        }
        hitStart = !isLive ? -1 : hitStart < 0 ? skeleton->animationTime() : hitStart;
    }
    return moments;
}

// The view starts 20 below the origin, so those 20 come off the room above. A body of {-30, 0, 60,
// 120} with 160 and 170 gives {-190, -20, 380, 290}, which ends 150 over its head.
Rect roomAround(const Rect& body, float side, float above) {
    return {body.x - side, -20, body.width + 2 * side, std::max(body.top(), 100.0f) + above};
}

} // namespace

Ref<Node> skeletonSheet(const std::string& name, const SheetOptions& options) {
    const Ref<Skeleton> plain = load(name, options.skin);
    const Rect body = boxOf(*standing(name, options.skin), "body_box");
    Rect cell = options.cell;
    if (cell.width <= 0) {
        cell = body.width > 0 ? roomAround(body, 160, 170) : Rect{-250, -150, 500, 500};
        // Shifts the view to the right, leaving 115 beside the body on the left and 205 on the
        // right.
        cell.x += body.width > 0 ? 45 : 0;
    }
    const int animationsPerRow = options.animations.empty() && plain->data().animations.size() > 12 ? 2 : 1;
    // Exactly fits the pictures of one or two animations: seven cells of 500 need 3528, the last
    // ends at 3524, and the next one breaks the row.
    Page page((cell.width + kGap) * static_cast<float>(options.framesEach * animationsPerRow));
    // A cell of 390 gets captions of 30, or 45 with two animations per row, as the wider sheet is
    // scaled down more when drawn.
    const float captionSize = cell.width / 13 * static_cast<float>(animationsPerRow + 1) / 2;

    // Runs at least once, so a skeleton with a single skin still gets its large picture; load
    // brings the index back into range.
    for (size_t skin = 1; options.animations.empty() && skin < std::max<size_t>(2, plain->data().skins.size()); ++skin)
        page.add(framed(standing(name, static_cast<int>(skin)), body.width > 0 ? roomAround(body, 105, 70) : cell,
                        false, body.width > 0 ? 2.4f * static_cast<float>(animationsPerRow) : 1),
                 "", captionSize);
    // The animations start on a row of their own, or the rows would no longer match the page
    // width.
    page.breakRow();
    for (const SkeletonData::Animation& animation : plain->data().animations) {
        if (!options.animations.empty() && std::ranges::count(options.animations, animation.name) == 0)
            continue;
        std::string caption = animation.name;
        for (const float moment : momentsOf(name, animation, options.framesEach)) {
            page.add(framed(posed(name, options.skin, animation.name, moment), cell, options.showsBoxes), caption,
                     captionSize);
            // Only the first picture of an animation carries its name.
            caption.clear();
        }
    }
    return page.finish();
}

Ref<Node> lineUp(const std::vector<std::string>& names, const SheetOptions& options) {
    Page page(2700);
    for (const std::string& name : names) {
        const Ref<Skeleton> figure = standing(name, options.skin);
        // A figure without a body box still gets a view, {-100, -20, 200, 210}.
        page.add(framed(figure, roomAround(boxOf(*figure, "body_box"), 100, 110), options.showsBoxes), name, 22);
    }
    return page.finish();
}

Ref<Node> spriteSheet(const std::string& plist) {
    // Comes before sheetFrame, which asks for the frames by name. The list is then read again for
    // the names alone.
    sheets::load(plist);
    const ValueDict sheet = readDict(plist);
    Page page(1900);
    for (const auto& frame : required(sheet, "frames", plist).dict())
        page.add(make<Image>(sheetFrame(frame.first)), frame.first, 12);
    return page.finish();
}

} // namespace preview
