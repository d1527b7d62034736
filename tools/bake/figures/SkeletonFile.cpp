/*
 * Gathers the parts of a skeleton as ready-made pieces of JSON, which text() joins into one file.
 * Adding a bone or slot also records its set-up values, and addAnimation looks these up with at(),
 * so a bone or slot has to be added before the first animation that moves it. AnimationCurves
 * collects raw samples over time, and they are thinned only when addAnimation writes them.
 */
#include "bake/figures/SkeletonFile.h"

#include <fmt/format.h>

#include <cmath>

namespace bake {

namespace {

using Strings = std::vector<std::string>;

constexpr float kPlaceTolerance = 0.25f; // points or degrees
// For scales. Alpha is allowed four times as much, 0.016, which is about 4 steps out of 255.
constexpr float kFactorTolerance = 0.004f;

// The keys serve both as field names in the written file and as lookup names for curves, so
// addBoneValue has to be given one of these five.
std::map<std::string, float> valuesOf(const Placed& placed) {
    return {{"x", placed.position.x},
            {"y", placed.position.y},
            {"rotation", placed.rotation},
            {"scaleX", placed.scale.x},
            {"scaleY", placed.scale.y}};
}

// Rounds to three decimals, and {:g} then drops trailing zeros and keeps six significant digits:
// 2.0 gives 2, 0.12345 gives 0.123 and 1234.5678 gives 1234.57.
std::string number(float value) {
    return fmt::format("{:g}", std::round(value * 1000) / 1000);
}

std::string member(const std::string& name, const Strings& members, const char* separator = ",") {
    return fmt::format("\"{}\":{{{}}}", name, fmt::join(members, separator));
}

std::string list(const std::string& name, const Strings& items, const char* separator = ",") {
    return fmt::format("\"{}\":[{}]", name, fmt::join(items, separator));
}

std::string nameOrNull(const std::string& name) {
    return name.empty() ? "null" : '"' + name + '"';
}

// Keeps the samples that a straight line between their neighbours would miss; none when the set-up value serves.
void appendCurve(Strings& curves, const std::string& name, const std::vector<Vec2>& samples, float setup,
                 float tolerance) {
    // The curve is left out only if every sample is within a quarter of the tolerance, 0.0625 for
    // places and angles. An empty list passes this test too, so the code below has at least one
    // sample.
    if (std::ranges::all_of(samples, [&](Vec2 sample) { return std::abs(sample.y - setup) < tolerance / 4; }))
        return;
    // Tests only the samples strictly between the two ends, so neighbours always count as
    // straight. Ends that share a time are refused before the division by their distance.
    const auto isStraight = [&](size_t from, size_t to) {
        const Vec2 a = samples[from], b = samples[to];
        for (size_t i = from + 1; i < to; ++i)
            if (b.x <= a.x ||
                std::abs(std::lerp(a.y, b.y, (samples[i].x - a.x) / (b.x - a.x)) - samples[i].y) > tolerance)
                return false;
        return true;
    };
    Strings keys;
    // A sample is dropped while a line from the last kept one to the sample after it stays within
    // tolerance of all those between. With a tolerance of 0.25, the values 0, 1, 2, 5 at times 0
    // to 3 keep times 0, 2 and 3: the line from 0 to 5 would give 1.67 at time 1, where the sample
    // is 1.
    for (size_t i = 0, lastKept = 0; i < samples.size(); ++i)
        if (i == 0 || i + 1 == samples.size() || !isStraight(lastKept, i + 1)) {
            keys.push_back(fmt::format("[{},{}]", number(samples[i].x), number(samples[i].y)));
            lastKept = i;
        }
    curves.push_back(list(name, keys));
}

} // namespace

void AnimationCurves::addBone(const std::string& bone, float time, const Placed& placed) {
    for (const auto& [value, amount] : valuesOf(placed))
        addBoneValue(bone, value, time, amount);
}

void AnimationCurves::addBoneValue(const std::string& bone, const std::string& value, float time, float amount) {
    Samples& samples = bones_[bone][value];
    // Adds the wrapped change to the previous sample instead of storing the angle itself. If
    // wrapDegrees turns -340 into 20, going from 170 to -170 is stored as 190, and the curve does
    // not spin backwards. This needs samples to arrive in order of time.
    if (value == "rotation" && !samples.empty())
        amount = samples.back().y + wrapDegrees(amount - samples.back().y);
    samples.push_back({time, amount});
}

void AnimationCurves::addSlot(const std::string& slot, float time, const std::string& attachment, float alpha) {
    // Both maps gain the slot here, which lets addAnimation walk attachments_ and look up alphas_
    // with at(). Alpha is stored on each call, the attachment only when it changes.
    alphas_[slot].push_back({time, alpha});
    auto& keys = attachments_[slot];
    if (keys.empty() || keys.back().second != attachment)
        keys.emplace_back(time, attachment);
}

// Ribbons are turned into text at once and are not thinned like the bone and alpha curves.
void AnimationCurves::addRibbon(const std::string& slot, const std::string& attachment, float life,
                                const std::vector<std::array<float, 5>>& samples) {
    Strings rows;
    for (const auto& s : samples)
        rows.push_back(fmt::format("[{:.4f},{:.1f},{:.1f},{:.1f},{:.1f}]", s[0], s[1], s[2], s[3], s[4]));
    ribbons_.push_back(fmt::format(R"({{"slot":"{}","attachment":"{}","life":{},{}}})", slot, attachment, life,
                                   list("samples", rows)));
}

void SkeletonFile::addBone(const std::string& name, const std::string& parent, const Placed& setup) {
    // The brace stays open while the parent and the set-up values are appended; it is closed as
    // the bone is stored.
    std::string bone = fmt::format(R"({{"name":"{}")", name);
    if (!parent.empty())
        bone += fmt::format(R"(,"parent":"{}")", parent);
    const auto defaults = valuesOf({});
    // The assignment stores all five values and the loop then walks the stored map. Only those
    // that differ from a default Placed are written, but addAnimation can still look up any of
    // them.
    for (const auto& [value, amount] : boneSetups_[name] = valuesOf(setup))
        if (amount != defaults.at(value))
            bone += fmt::format(",\"{}\":{}", value, number(amount));
    bones_.push_back(bone + "}");
}

void SkeletonFile::addSlot(const std::string& name, const std::string& bone, Depth depth, bool isAdditive,
                           const std::string& attachment, float alpha) {
    slotSetups_[name] = {attachment, alpha};
    // The depth is the index into slots_, so the enumerators have to match its three layers.
    slots_[static_cast<size_t>(depth)].push_back(
        fmt::format(R"({{"name":"{}","bone":"{}","attachment":{},"alpha":{},"additive":{}}})", name, bone,
                    nameOrNull(attachment), number(alpha), isAdditive));
}

void SkeletonFile::addRegion(const std::string& skin, const std::string& slot, const std::string& attachment,
                             const std::string& region, float shade) {
    // Red and green share the shade and blue has its own value. The products are cut to whole
    // numbers, so a shade of 0.5 gives 127, or 7f. Shade has to stay from 0 to 1, since a larger
    // product would need more than two digits.
    const std::string color =
        fmt::format("{0:02x}{0:02x}{1:02x}", static_cast<int>(255 * shade), static_cast<int>(255 * blueOfShade(shade)));
    skins_[skin][slot][attachment] = fmt::format(R"("region":"{}","color":"{}")", region, color);
}

void SkeletonFile::addBox(const std::string& slot, const std::string& attachment, const Rect& box) {
    // Boxes share the map of the regions, so a region of the default skin with the same slot and
    // attachment would replace the box, or be replaced by it.
    skins_["default"][slot][attachment] =
        list("box", {number(box.x), number(box.y), number(box.width), number(box.height)});
}

void SkeletonFile::addAnimation(const std::string& name, const Motion& motion, std::optional<float> floor,
                                const AnimationCurves& curves) {
    Strings bones, slots;
    for (const auto& [bone, values] : curves.bones_) {
        Strings written;
        for (const auto& [value, samples] : values)
            appendCurve(written, value, samples, boneSetups_.at(bone).at(value),
                        value.starts_with("scale") ? kFactorTolerance : kPlaceTolerance);
        if (!written.empty())
            bones.push_back(member(bone, written));
    }
    for (const auto& [slot, shown] : curves.attachments_) {
        const SlotSetup& setup = slotSetups_.at(slot);
        Strings written, keys;
        appendCurve(written, "alpha", curves.alphas_.at(slot), setup.alpha, 4 * kFactorTolerance);
        for (const auto& [time, attachment] : shown)
            keys.push_back(fmt::format("[{},{}]", number(time), nameOrNull(attachment)));
        // A single key that repeats the set-up attachment says nothing new and is left out. The
        // list has at least one key, because addSlot adds one as soon as it creates the entry.
        if (shown.size() > 1 || shown.front().second != setup.attachment)
            written.push_back(list("attachment", keys));
        if (!written.empty())
            slots.push_back(member(slot, written));
    }
    Strings members{"\"duration\":" + number(motion.length), member("bones", bones), member("slots", slots),
                    list("ribbons", curves.ribbons_)};
    // Tests whether a floor was given, not its value, so a floor at 0 is still written.
    if (floor)
        members.push_back("\"floor\":" + number(*floor));
    animations_.push_back(member(name, members));
}

std::string SkeletonFile::text() const {
    Strings slots, skins;
    // Slots come out by layer, Behind first, and within a layer in the order they were added.
    for (const Strings& layer : slots_)
        slots.insert(slots.end(), layer.begin(), layer.end());
    for (const auto& [skin, slotsOfSkin] : skins_) {
        Strings written;
        for (const auto& [slot, attachments] : slotsOfSkin) {
            Strings entries;
            for (const auto& [attachment, fields] : attachments)
                entries.push_back(member(attachment, {fields}));
            // A slot holds its attachments by name, and member() puts the braces around the bare
            // fields that addRegion and addBox stored.
            written.push_back(member(slot, entries));
        }
        skins.push_back(member(skin, written));
    }
    return fmt::format("{{\"version\":1,\n{},\n{},\n{},\n{}}}\n", list("bones", bones_), list("slots", slots),
                       member("skins", skins, ",\n"), member("animations", animations_, ",\n"));
}

} // namespace bake
