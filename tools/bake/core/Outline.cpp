#include "bake/core/Outline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace bake {

namespace {

using engine::Vec2;
using Polygon = std::vector<Vec2>;

// Below this share of the rectangle, an outline is worth its extra triangles.
constexpr float kWorthwhileShare = 0.9f;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float areaOf(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

// Counter-clockwise with y up, so clockwise as the picture is seen.
Polygon convexHull(Polygon points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Polygon hull;
    const auto addChain = [&](auto begin, auto end) {
        const size_t start = hull.size();
        for (auto point = begin; point != end; ++point) {
            while (hull.size() >= start + 2 && cross(hull.back() - hull[hull.size() - 2], *point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(*point);
        }
        hull.pop_back(); // the other chain starts there
    };
    addChain(points.begin(), points.end());
    addChain(points.rbegin(), points.rend());
    return hull;
}

// Keeps the part of a convex polygon where the distance inside a line is not negative.
Polygon clipped(const Polygon& polygon, const std::function<float(Vec2)>& distanceInside) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = distanceInside(from), b = distanceInside(to);
        if (a >= 0)
            kept.push_back(from);
        if ((a >= 0) != (b >= 0))
            kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

// Without corners that repeat the one before or lie on the line between their neighbours.
Polygon withoutNeedlessCorners(const Polygon& polygon) {
    constexpr float kTiny = 1e-4f;
    Polygon kept;
    for (const Vec2 point : polygon)
        if (kept.empty() || std::abs(point.x - kept.back().x) + std::abs(point.y - kept.back().y) > kTiny)
            kept.push_back(point);
    while (kept.size() > 1 &&
           std::abs(kept.back().x - kept.front().x) + std::abs(kept.back().y - kept.front().y) <= kTiny)
        kept.pop_back();
    for (size_t i = 0; kept.size() >= 3 && i < kept.size();) {
        const Vec2 before = kept[(i + kept.size() - 1) % kept.size()], after = kept[(i + 1) % kept.size()];
        if (std::abs(cross(kept[i] - before, after - kept[i])) <= kTiny)
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return kept;
}

// Where the edges on either side of edge `i` meet when it is taken away, if that point lies beyond it and within
// `bounds`.
std::optional<Vec2> meetingPoint(const Polygon& polygon, size_t i, const engine::Rect& bounds) {
    const size_t n = polygon.size();
    const Vec2 before = polygon[(i + n - 1) % n], from = polygon[i], to = polygon[(i + 1) % n],
               after = polygon[(i + 2) % n];
    const Vec2 ahead = from - before, back = to - after;
    const float turn = cross(ahead, back);
    if (std::abs(turn) < 1e-6f)
        return std::nullopt;
    const float along = cross(to - from, back) / turn;
    const float alongBack = cross(to - from, ahead) / turn;
    if (along <= 0 || alongBack <= 0)
        return std::nullopt;
    const Vec2 meeting = from + ahead * along;
    constexpr float kSlack = 1e-3f;
    if (meeting.x < bounds.x - kSlack || meeting.x > bounds.right() + kSlack || meeting.y < bounds.y - kSlack ||
        meeting.y > bounds.top() + kSlack)
        return std::nullopt;
    return meeting;
}

// Takes away, one at a time, the edge whose neighbours meet adding the least area, so the polygon only grows.
bool reduce(Polygon& polygon, const engine::Rect& bounds) {
    while (polygon.size() > kMostOutlineCorners) {
        std::optional<std::pair<size_t, Vec2>> best;
        float bestGrowth = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto meeting = meetingPoint(polygon, i, bounds);
            if (!meeting)
                continue;
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            const float growth = std::abs(cross(to - from, *meeting - from)) / 2;
            if (!best || growth < bestGrowth)
                best = {i, *meeting}, bestGrowth = growth;
        }
        if (!best)
            return false;
        const auto [i, meeting] = *best;
        polygon[i] = meeting;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((i + 1) % polygon.size()));
    }
    return true;
}

} // namespace

std::vector<Vec2> outlineOf(const Bitmap& picture) {
    // Filtering spreads a pixel over the pixels around it, so each row's ink reaches one pixel further every way.
    Polygon points;
    for (int y = 0; y < picture.height; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y)[3] > 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first < 0)
            continue;
        for (const float x : {first - 1.0f, last + 2.0f})
            for (const float rowY : {y - 1.0f, y + 2.0f})
                points.push_back({x, rowY});
    }
    if (points.empty())
        return {};

    const auto width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
    Polygon outline = convexHull(std::move(points));
    outline = clipped(outline, [](Vec2 p) { return p.x; });
    outline = clipped(outline, [&](Vec2 p) { return width - p.x; });
    outline = clipped(outline, [](Vec2 p) { return p.y; });
    outline = clipped(outline, [&](Vec2 p) { return height - p.y; });
    outline = withoutNeedlessCorners(outline);
    if (outline.size() < 3 || !reduce(outline, {0, 0, width, height}) ||
        areaOf(outline) > kWorthwhileShare * width * height)
        return {};
    return outline;
}

} // namespace bake
