/*
 * Builds a Figure by folding its JSON sources together, from the base plan through the named plans
 * to the figure's own file, so that later ones override or extend earlier ones. Figure::load
 * carries a palette, a part list and a library of motions through that loop, and reads skins and
 * parts only after it, when all the sources have had their say. The remaining methods look up
 * parts and drawings by name and produce markup in a skin's colours.
 */
#include "bake/figures/Figure.h"

#include "bake/core/BakeError.h"

#include <mutex>

namespace bake {

namespace {

using Sources = std::vector<std::pair<fs::path, Json>>;

// Plans are read by many figures, so each text is parsed once.
const Json& loadOnce(const fs::path& file) {
    // Jobs run on several cores, so the lock guards both the lookup and the insertion. The
    // references handed out stay valid because nothing is ever erased from the map.
    static std::mutex mutex;
    static std::map<std::pair<fs::path, std::string>, Json> loaded;
    // With the text in the key, a file that has changed is parsed again instead of giving its old
    // content.
    const std::pair key{file, readFile(file)};
    const std::lock_guard lock(mutex);
    const auto found = loaded.find(key);
    return found != loaded.end() ? found->second : loaded[key] = Json::parse(key.second, file);
}

void collectSources(const fs::path& file, const fs::path& plans, std::vector<fs::path>& seen, Sources& sources) {
    if (std::ranges::count(seen, file) > 0)
        return;
    // Marking the file before its plans are visited ends a circle of plans, and keeps a plan that
    // is reached twice at its first place.
    seen.push_back(file);
    const Json& source = loadOnce(file);
    for (const Json& plan : source.items("plans")) {
        const fs::path planFile = plans / (plan.string() + ".json");
        if (!fs::exists(planFile))
            plan.fail("there is no plan \"" + plan.string() + "\"");
        collectSources(planFile, plans, seen, sources);
    }
    // A file goes in after its plans. If a hero names "biped" and "armed", and "armed" names
    // "biped" too, the order is biped, armed, hero.
    sources.emplace_back(file, source);
}

template <class List>
auto findNamed(List& list, const std::string& name) {
    return std::ranges::find(list, name, [](const auto& entry) { return entry.first; });
}

// A known part takes the new fields; a new one goes in front, unless it says where.
void mergePart(Json::Members& parts, const std::string& name, const Json& fields) {
    Json merged = fields;
    auto place = findNamed(parts, name);
    if (place != parts.end()) {
        merged = place->second;
        for (const auto& [key, value] : fields.members())
            merged.set(key, value);
        // erase returns the position of the next part, so a known part goes back where it was
        // unless the fields below move it.
        place = parts.erase(place);
    }
    // Parts run from back to front: "behind" inserts at the neighbour's position and "over" one
    // past it. Only the new fields are asked, so a place given in an earlier source is not applied
    // again. If both are given, "over" decides.
    for (const auto& [key, offset] : {std::pair{"behind", 0}, std::pair{"over", 1}})
        if (const Json* neighbour = fields.find(key)) {
            place = findNamed(parts, neighbour->string());
            if (place == parts.end())
                neighbour->fail("unknown part \"" + neighbour->string() + "\"");
            place += offset;
        }
    parts.emplace(place, name, std::move(merged));
}

// A pose that starts with its own name builds on the one it replaces.
void mergePose(std::map<std::string, Json>& poses, const std::string& name, const Json& pose) {
    const auto inherited = poses.find(name);
    // For the pose "idle", "idle leg 5" on top of "arm 10" gives "arm 10 leg 5"; the space after
    // the name is kept as the separator.
    if (inherited != poses.end() && pose.string().starts_with(name + " "))
        inherited->second = Json(inherited->second.string() + pose.string().substr(name.size()));
    else
        poses[name] = pose;
}

// Sets a new length and scales the stretch of all timed pieces to match. Factors multiply through
// repeated borrowing: from 0.8 to 0.4 and then to 1.2 gives 0.5 times 3, a stretch of 1.5. A
// motion without a length has nothing to scale by, so its factor is 1.
void retime(Motion& motion, float length) {
    const float factor = motion.length > 0 ? length / motion.length : 1;
    motion.length = length;
    motion.keys.stretch *= factor;
    for (auto* list : {&motion.layers, &motion.hits, &motion.trails, &motion.effects})
        for (Timed& timed : *list)
            timed.stretch *= factor;
}

Motion readMotion(const Json& source, const std::map<std::string, Motion>& library) {
    // Returns a copy, so changes to the borrowed motion leave the library's own alone. The name
    // must already be in the library, so a motion can only borrow from one read before it.
    const auto borrow = [&](const Json& name) {
        const auto found = library.find(name.string());
        if (found == library.end())
            name.fail("unknown motion \"" + name.string() + "\"");
        return found->second;
    };
    if (source.isString())
        return borrow(source);

    source.allowOnly(
        {"from", "length", "loop", "still", "floor", "keys", "layers", "waves", "steps", "hits", "trails", "fx"});
    Motion motion = source.find("from") ? borrow(source.at("from")) : Motion{};
    motion.source = source;
    const auto& keys = source.items("keys");
    // A key starts with its time, and strtof stops at the first character that is no number: "0.5
    // stand" gives 0.5.
    const float lastKey = keys.empty() ? 0 : std::strtof(keys.back().string().c_str(), nullptr);
    // An explicit length wins, then the time of the last key, then the borrowed length. This must
    // come before the motion's own pieces are added, because only borrowed ones are to be
    // stretched.
    retime(motion, source.number("length", lastKey > 0 ? lastKey : motion.length));
    motion.isLoop = source.boolean("loop", motion.isLoop);
    motion.isStill = source.boolean("still", motion.isStill);
    if (const Json* floor = source.find("floor"))
        motion.floor = floor->number();
    if (!keys.empty())
        motion.keys = {source.at("keys")};
    if (const Json* steps = source.find("steps"))
        motion.steps = *steps;
    // Naming "hits", even as an empty list, drops the borrowed ones. Waves, layers, trails and
    // effects add to what was borrowed.
    if (source.find("hits"))
        motion.hits.clear();
    for (const Json& wave : source.items("waves"))
        motion.waves.push_back(wave);
    for (const auto& [key, list] : {std::pair{"layers", &motion.layers}, std::pair{"hits", &motion.hits},
                                    std::pair{"trails", &motion.trails}, std::pair{"fx", &motion.effects}})
        for (const Json& entry : source.items(key))
            list->push_back({entry});
    return motion;
}

std::vector<Skin> readSkins(const Json& settings, const Palette& base) {
    std::vector<Skin> skins;
    for (const Json& source : settings.items("skins")) {
        // Apart from its name, a skin's fields are all colours, laid over a full copy of the
        // figure's palette.
        Json colors = source;
        colors.erase("name");
        Skin& skin = skins.emplace_back(Skin{source.string("name", "skin_" + std::to_string(skins.size() + 1)), base});
        skin.palette.add(colors.members());
    }
    // Figure::markup indexes the skins, so there has to be one.
    if (skins.empty())
        skins.push_back({"default", base});
    return skins;
}

} // namespace

Sources figureSources(const fs::path& file, const fs::path& content) {
    const fs::path plans = content / "figures/plans";
    std::vector<fs::path> seen;
    Sources sources;
    // The base plan comes first for every figure, so anything may override it. Sharing `seen`
    // keeps it from being added again when a plan names it.
    collectSources(plans / "base.json", plans, seen, sources);
    collectSources(file, plans, seen, sources);
    return sources;
}

Figure Figure::load(const fs::path& file, const fs::path& content) {
    Figure figure{file, file.stem().string(), Json::object()};
    Palette palette;
    Json::Members parts;
    std::map<std::string, Motion> library;
    for (const auto& [path, source] : figureSources(file, content)) {
        source.allowOnly({"plans", "atlas", "scale", "density", "body", "shadow", "always", "palette", "skins", "parts",
                          "poses", "effects", "motions", "animations", "enemyType", "combat", "defs"});
        SvgDefinitions shared;
        if (const Json* defs = source.find("defs"))
            collectDefinitions(readSvg(content / defs->string()), shared);
        if (const fs::path svg = fs::path(path).replace_extension(".svg"); fs::exists(svg))
            figure.drawings.load(svg, std::move(shared));
        palette.add(source.members("palette"));
        // A setting is replaced whole: a later "skins" list takes the place of an earlier one and
        // is not joined to it.
        for (const auto& [key, value] : source.members())
            figure.settings.set(key, value);
        for (const auto& [name, fields] : source.members("parts"))
            mergePart(parts, name, fields);
        for (const auto& [name, pose] : source.members("poses"))
            mergePose(figure.poses, name, pose);
        for (const auto& [name, effect] : source.members("effects"))
            figure.effects[name] = effect;
        // Motions are read before animations so that the animations of the same source can borrow
        // them.
        for (const auto& [name, motion] : source.members("motions"))
            library[name] = readMotion(motion, library);
        for (const auto& [name, motion] : source.members("animations")) {
            // Animations join the library as well, so later ones, in this source or the next, can
            // build on them.
            library[name] = readMotion(motion, library);
            if (library[name].length <= 0)
                motion.fail("it needs a \"length\" or keys that take time");
            // An animation that is defined again keeps its first position in the list.
            if (findNamed(figure.animations, name) == figure.animations.end())
                figure.animations.emplace_back(name, Motion{});
            findNamed(figure.animations, name)->second = library[name];
        }
    }
    figure.skins = readSkins(figure.settings, palette);
    readParts(figure, parts);
    return figure;
}

int Figure::findPart(std::string_view partName) const {
    const auto found = std::ranges::find(parts, partName, &Part::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

int Figure::part(std::string_view partName, const Json& where) const {
    const int index = findPart(partName);
    if (index < 0)
        where.fail(name + " has no part \"" + std::string(partName) + "\"");
    return index;
}

const Drawings::Drawing& Figure::drawing(const std::string& drawingName, const Json& where) const {
    const Drawings::Drawing* found = drawings.find(drawingName);
    if (!found)
        where.fail(name + " has no drawing \"" + drawingName + "\"");
    return *found;
}

std::string Figure::markup(const std::string& drawingName, size_t skin, const std::string& color,
                           const std::string& idPrefix) const {
    Palette palette = skins[skin].palette;
    // The colour is resolved against the skin's own palette before it becomes "fx", so "$glow"
    // means that skin's glow. The palette is a copy, so the next call starts afresh.
    palette.set("fx", palette.fill(color.empty() ? "$glow" : color));
    // Skins count from 0 here and from 1 in Drawings.
    return drawings.markup(drawingName, static_cast<int>(skin) + 1, palette, idPrefix);
}

Vec2 readPoint(const Json& value) {
    return value.isNumber() ? Vec2{value.number(), value.number()} : Vec2{value.at(0).number(), value.at(1).number()};
}

Rect readRect(const Json& value) {
    return {value.at(0).number(), value.at(1).number(), value.at(2).number(), value.at(3).number()};
}

} // namespace bake
