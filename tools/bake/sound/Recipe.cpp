/*
 * Turns a recipe into a finished wave. Cook::add places the repeats of a layer and render makes
 * the sound of each, either from a generator or by parsing an ingredient's recipe and calling add
 * for its parts, one level deeper. Pitch and slow multiply on the way down, while one seed runs
 * through the whole effect. cook then mixes the top layers and finishes the result.
 */
#include "bake/sound/Recipe.h"

#include "bake/sound/Generators.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace bake {

namespace {

constexpr int kDeepestNesting = 12;
constexpr float kCeiling = 0.76f; // MP3 coding overshoots

// These place a layer. Any other setting is handed down to the generators that the layer is made of.
const std::set<std::string> kPlacing = {"at", "gain", "pitch", "slow", "count", "every", "notes"};

class Cook {
public:
    // Hashes the name into the starting seed, so the same name and recipe give the same noise on
    // each run.
    Cook(const std::string& name, const Ingredients& ingredients) : ingredients_(ingredients) {
        for (const unsigned char letter : name)
            seed_ = (seed_ ^ letter) * 16777619u;
    }

    // Every repeat of the layer; curves of gain, pitch and slow run over the repeats.
    void add(Wave& into, const Layer& layer, Shaping outer, int depth = 0) {
        const Curve notes = layer.curve("notes", 0);
        // The points of `notes` are semitones taken in turn, not a curve to interpolate. 0>4>7
        // plays three repeats by default; with count=5 they go 0, 4, 7, 0, 4.
        const int count = layer.number("count", notes.points.size());
        for (int i = 0; i < count; ++i) {
            const float along = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
            const float interval = std::exp2(notes.points[i % notes.points.size()] / 12);
            const Shaping shaping{outer.pitch * layer.curve("pitch", 1).at(along) * interval,
                                  outer.slow * layer.curve("slow", 1).at(along)};
            // Times stretch with the outer slow but not with the layer's own. At every=0.2 under
            // an outer slow of 1.5, the third repeat starts at 2 * 0.2 * 1.5 = 0.6 s.
            const float time = (layer.number("at", 0) + i * layer.number("every", 0)) * outer.slow;
            if (time < 0 || shaping.pitch <= 0)
                throw std::runtime_error("\"" + layer.name + "\" has a negative time or no pitch");
            addAt(into, render(layer, shaping, depth), samplesIn(time), layer.curve("gain", 1).at(along));
        }
    }

private:
    // At a loudness of 1, so that gains in a recipe mean the same for every ingredient.
    Wave render(const Layer& layer, Shaping shaping, int depth) {
        for (const auto& setting : layer.settings)
            if (!kPlacing.contains(setting.first) && !isGeneratorSetting(setting.first))
                throw std::runtime_error("unknown setting \"" + setting.first + "\"");
        // The seed moves on at each call, even when the name turns out to be an ingredient.
        // Repeats therefore differ, and inserting a layer changes the noise of those after it.
        if (auto wave = generate(layer, shaping, seed_ += 0x9e3779b9u))
            return std::move(*wave);

        const auto ingredient = ingredients_.find(layer.name);
        if (ingredient == ingredients_.end())
            throw std::runtime_error("unknown ingredient \"" + layer.name + "\"");
        // An ingredient that names itself, directly or through others, would otherwise recurse
        // without end.
        if (depth > kDeepestNesting)
            throw std::runtime_error("\"" + layer.name + "\" is made of itself");
        Wave wave;
        for (Layer& part : parseLayers(ingredient->second)) {
            // The caller's settings replace the part's own and travel on to deeper levels. The
            // placing ones stay behind because add has already applied them to this layer; handing
            // them down would apply them twice.
            for (const auto& [key, value] : layer.settings)
                if (!kPlacing.contains(key))
                    part.settings[key] = value;
            add(wave, part, shaping, depth + 1);
        }
        scale(wave, 1 / std::max(loudness(wave), 1e-9f));
        return wave;
    }

    // Held by reference, so the map must outlive the Cook.
    const Ingredients& ingredients_;
    uint32_t seed_ = 2166136261u;
};

// Subtracts a slow running average, which takes out any constant shift and the lowest rumble.
void removeOffset(Wave& wave) {
    constexpr float kFollow = 0.006f; // about 30 Hz
    float offset = 0;
    for (float& sample : wave)
        sample -= offset += (sample - offset) * kFollow;
}

} // namespace

Wave cook(const std::string& name, const std::string& recipe, const Ingredients& ingredients, Finish finish) {
    Cook cook(name, ingredients);
    Wave wave;
    for (const Layer& layer : parseLayers(recipe))
        if (layer.name == "finish")
            finish = {layer.number("level", finish.level), layer.number("room", finish.room)};
        else
            cook.add(wave, layer, {});
    // The order matters. The room comes before the loudness is measured, so that its echoes count
    // towards the level. The ceiling is absolute, so softening must follow the scaling, and the
    // tail is judged on the final wave.
    removeOffset(wave);
    addRoom(wave, finish.room);
    const float heard = loudness(wave);
    if (!(heard > 0))
        throw std::runtime_error("the sound is silent");
    scale(wave, fromDecibels(finish.level) / heard);
    soften(wave, kCeiling);
    trimTail(wave);
    return wave;
}

} // namespace bake
