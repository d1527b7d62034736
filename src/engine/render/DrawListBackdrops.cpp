#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Finer cells save more pixels but cost more triangles.
constexpr float kRowsOfCells = 45;
constexpr float kSmallestCell = 16;

Opacity opacityUnder(const DrawList::Backdrop& backdrop, const Rect& piece) {
    // Filtering reaches half a texel further on every side.
    const Rect read = backdrop.toPixels.apply(piece);
    const Rect& limit = backdrop.pixels;
    return backdrop.opacity->of(static_cast<int>(std::max(read.x - 0.5f, limit.x)),
                                static_cast<int>(std::max(read.y - 0.5f, limit.y)),
                                static_cast<int>(std::min(read.right() + 0.5f, limit.right() - 1)),
                                static_cast<int>(std::min(read.top() + 0.5f, limit.top() - 1)));
}

void addPiece(std::vector<GpuVertex>& vertices, const DrawList::Backdrop& backdrop, const Rect& piece) {
    const auto corners = cornersOf(piece);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 position = corners[corner];
        vertices.push_back({position, backdrop.toPage.apply(backdrop.toPixels.apply(position)), backdrop.color});
    }
}

} // namespace

// The backdrops at the bottom of a scene are mostly its scenery, which stands still while the camera does: for nine
// frames in ten in a battle. Once they have stood still for two frames they are drawn onto the still page, and until
// they change again every frame copies that page in their place, without blending and a texel a pixel.
void DrawList::useStillBackdrops(const StillBackdrops& still) {
    const auto firstDrawnOver = std::ranges::find_if(backdrops_, [](const PlacedBackdrop& backdrop) {
        return backdrop.shapesBefore > 0 || backdrop.material.clip != kUnclipped;
    });
    std::vector<Backdrop> bottom(backdrops_.begin(), firstDrawnOver);
    const bool hasStoodStill = bottom == lastBottom_;
    lastBottom_ = bottom;
    // A single picture costs as much copied as drawn.
    if (!hasStoodStill || bottom.size() < 2)
        return;

    const Rect screen = clips_[kUnclipped].box;
    if (bottom != stillBottom_ || still.page != stillPage_.page || still.size != stillPage_.size ||
        still.pagesChanged != stillPage_.pagesChanged) {
        if (!still_) {
            still_ = std::make_unique<DrawList>();
            still_->drawsSolidApart_ = false; // drawn once, in as few calls as can be
        }
        still_->begin(screen);
        for (const Backdrop& backdrop : bottom)
            still_->addBackdrop(backdrop);
        still_->finish();
        isStillDrawn_ = false;
        stillBottom_ = std::move(bottom);
        if (still.size != stillPage_.size)
            stillOpacity_ = std::make_unique<OpacityMap>(
                OpacityMap::solid(static_cast<int>(still.size.width), static_cast<int>(still.size.height)));
        stillPage_ = still;
    }

    // The page is cleared as the screen is, so that what no backdrop covers is the same on both.
    Rect covered = stillBottom_.front().area;
    for (const Backdrop& backdrop : stillBottom_)
        covered = unionOf(covered, backdrop.area);
    const Backdrop copy{.material = {.page = still.page},
                        .color = kWhite,
                        .area = covered,
                        .toPixels = {},
                        .toPage = {1 / still.size.width, 0, 0, 1 / still.size.height, 0, 0},
                        .pixels = {0, 0, still.size.width, still.size.height},
                        .opacity = stillOpacity_.get()};
    backdrops_.erase(backdrops_.begin(), firstDrawnOver);
    backdrops_.insert(backdrops_.begin(), {copy, 0});
}

void DrawList::cutBackdrops() {
    const Rect& screen = clips_[kUnclipped].box;
    cellSide_ = kSmallestCell * std::max(1.0f, std::round(screen.height / kRowsOfCells / kSmallestCell));
    columns_ = static_cast<int>(screen.right() / cellSide_) + 2;
    coveredCells_.assign(columns_ * (static_cast<size_t>(screen.top() / cellSide_) + 2), false);
    for (auto backdrop = backdrops_.rbegin(); backdrop != backdrops_.rend(); ++backdrop)
        cut(*backdrop);
}

void DrawList::cut(PlacedBackdrop& backdrop) {
    const Rect& area = backdrop.area;
    const bool canCover = backdrop.color.a == 255 && backdrop.material.clip == kUnclipped;
    const auto cells = [&](int column, int row, int count) {
        return Rect{column * cellSide_, row * cellSide_, count * cellSide_, cellSide_};
    };
    const auto claim = [&](int column, int row) {
        auto isCovered = coveredCells_[row * columns_ + column];
        if (isCovered)
            return Opacity::Empty;
        const Rect cell = overlapOf(cells(column, row, 1), clips_[kUnclipped].box), piece = overlapOf(cell, area);
        const Opacity opacity = opacityUnder(backdrop, piece);
        if (opacity != Opacity::Solid)
            return opacity;
        isCovered = canCover && piece == cell;
        return isCovered ? Opacity::Solid : Opacity::Mixed;
    };

    // Runs of cells alike in a row, each grown upwards while the row above has the same run: a software driver
    // draws one large rectangle much faster than many thin ones.
    struct Run {
        Opacity opacity;
        int start, end;
        Rect piece;
        bool goesOn = false; // into the next row
    };
    std::vector<Run> open, row;
    const auto close = [&](const Run& run) {
        addPiece(run.opacity == Opacity::Solid ? backdrop.solid : backdrop.blended, backdrop, run.piece);
    };
    const int firstColumn = static_cast<int>(area.x / cellSide_);
    const int endColumn = static_cast<int>(std::ceil(area.right() / cellSide_));
    for (int y = static_cast<int>(area.y / cellSide_); y * cellSide_ < area.top(); ++y) {
        row.clear();
        Opacity kind = Opacity::Empty;
        for (int column = firstColumn, runStart = column; column <= endColumn; ++column) {
            const Opacity opacity = column < endColumn ? claim(column, y) : Opacity::Empty;
            if (opacity == kind)
                continue;
            if (kind != Opacity::Empty)
                row.push_back({kind, runStart, column, overlapOf(cells(runStart, y, column - runStart), area)});
            kind = opacity;
            runStart = column;
        }
        for (Run& run : row) {
            const auto below = std::ranges::find_if(open, [&](const Run& other) {
                return other.opacity == run.opacity && other.start == run.start && other.end == run.end;
            });
            if (below != open.end()) {
                run.piece = unionOf(below->piece, run.piece);
                below->goesOn = true;
            }
        }
        for (const Run& run : open)
            if (!run.goesOn)
                close(run);
        std::swap(open, row);
    }
    std::ranges::for_each(open, close);
}

} // namespace engine
