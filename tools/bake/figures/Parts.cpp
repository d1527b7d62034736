/*
 * Turns the JSON members of a figure's parts into Part entries. The names are entered first, so
 * that parts can refer to each other in any order. Then the fields are read and the lineage is
 * built, in which a part comes after its parent and its frame. Joints are placed last, because
 * each offset needs the finished place of the parent.
 */
#include "bake/figures/Figure.h"

namespace bake {

namespace {

void readPart(const Figure& figure, Part& part, const Json& source) {
    source.allowOnly({"parent", "at", "joint", "turn", "scale", "alpha", "draw", "optional", "color", "shade", "behind",
                      "over", "frame", "plant", "grip", "bend", "swing", "edge"});
    // A missing key gives the fallback, but an empty string means no part at all, so an empty
    // "parent" detaches a part that would otherwise hang on the body.
    const auto partNamed = [&](const char* key, int fallback) {
        const Json* name = source.find(key);
        return !name ? fallback : name->string().empty() ? -1 : figure.part(name->string(), *name);
    };
    const auto point = [&](const char* key) {
        const Json* value = source.find(key);
        return value && !value->isNull() ? std::optional(readPoint(*value)) : std::nullopt;
    };
    part.parent = partNamed("parent", part.name == "root" ? -1 : figure.findPart("body"));
    part.at = point("at").value_or(Vec2{});
    part.turn = source.number("turn", 0);
    part.scale = point("scale").value_or(Vec2{1, 1});
    part.alpha = source.number("alpha", 1);
    part.color = source.string("color", "");
    part.shade = source.number("shade", 1);
    part.plant = partNamed("plant", -1);
    part.grip = point("grip");
    part.frame = partNamed("frame", part.grip ? -1 : part.plant);
    part.bend = source.number("bend", 0);
    part.swing = point("swing");
    if (const Json* edge = source.find("edge"))
        part.edge = {readPoint(edge->at(0)), readPoint(edge->at(1))};

    part.draw = source.string("draw", part.name);
    // Without "draw", or with "optional", a drawing that does not exist leaves the part empty. Any
    // other name is kept as it is and goes to the lookup below.
    if (!source.find("draw") || source.boolean("optional", false))
        part.draw = figure.drawings.find(part.draw) ? part.draw : "";
    if (!part.draw.empty())
        figure.drawing(part.draw, source);
}

void appendWithAncestors(Figure& figure, int index, size_t depth, const Json& where) {
    if (index < 0 || std::ranges::count(figure.lineage, index) > 0)
        return;
    // Names can form a loop through parent or frame. A chain without a loop cannot be longer than
    // the number of parts, so a greater depth proves one.
    if (depth > figure.parts.size())
        where.fail("the part is its own ancestor");
    appendWithAncestors(figure, figure.parts[index].parent, depth + 1, where);
    appendWithAncestors(figure, figure.parts[index].frame, depth + 1, where);
    figure.lineage.push_back(index);
}

// A joint given in the drawing's own coordinates becomes an offset from the parent's joint.
void placeJoints(Figure& figure, const Json::Members& sources) {
    std::vector<Vec2> places(figure.parts.size());
    for (const int index : figure.lineage) {
        Part& part = figure.parts[index];
        const Vec2 origin = part.parent < 0 ? Vec2{} : places[part.parent];
        const Drawings::Drawing* own = figure.drawings.find(part.name);
        // Drawings count y downwards and figures upwards, hence the minus. With the parent's joint
        // at (10, 40), a joint drawn at (14, -70) lies at (14, 70) and becomes the offset (4, 30).
        const auto placeAt = [&](Vec2 joint) { part.at = Vec2{joint.x, -joint.y} - origin; };
        if (const Json* given = sources[index].second.find("joint"))
            placeAt(readPoint(*given));
        else if (own && own->joint)
            placeAt(*own->joint);
        places[index] = origin + part.at;
    }
}

} // namespace

void readParts(Figure& figure, const Json::Members& parts) {
    for (const auto& entry : parts)
        figure.parts.push_back({entry.first});
    for (size_t i = 0; i < parts.size(); ++i)
        readPart(figure, figure.parts[i], parts[i].second);
    for (size_t i = 0; i < parts.size(); ++i)
        appendWithAncestors(figure, static_cast<int>(i), 0, parts[i].second);
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = figure.parts[i];
        const int upper = part.parent < 0 ? -1 : figure.parts[part.parent].parent;
        // reach() in Rig.cpp climbs from the planted part over two limb parts to the part that
        // carries them, and indexes each without a check.
        if (part.plant >= 0 && (upper < 0 || figure.parts[upper].parent < 0))
            parts[i].second.fail("a planted part must hang on a limb of two parts");
    }
    placeJoints(figure, parts);
}

} // namespace bake
