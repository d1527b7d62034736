/*
 * Plans one job for each sound family in the JSON files and bakes its recipes to MP3. planSounds
 * starts each family from the shared ingredients, readGroup lays its patterns and own entries over
 * them, and bakeGroup later cooks the resulting group. Names are checked while planning, before
 * any sound is cooked.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/Json.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Workshop.h"

#include <set>

namespace bake {

namespace {

// Sounds that share a name prefix, a level and some ingredients: those of one creature, say.
struct Group {
    std::string folder = "game";
    Finish finish;
    Ingredients ingredients;
    std::map<std::string, Json> sounds;
};

// Lays `source` over `group`, after the pattern that it is "like".
void readGroup(Group& group, const Json& source, const Json& patterns) {
    source.allowOnly({"like", "prefix", "folder", "level", "room", "with", "sounds"});
    // The pattern goes first, so the entries below override it. A pattern may be "like" another,
    // which is then laid earlier still.
    if (const Json* like = source.find("like"))
        readGroup(group, patterns.at(like->string()), Json::object());
    // The current value serves as the fallback, so a field that the source leaves out keeps what
    // the pattern or the default gave.
    group.folder = source.string("folder", group.folder);
    group.finish = {source.number("level", group.finish.level), source.number("room", group.finish.room)};
    for (const auto& [name, recipe] : source.members("with"))
        group.ingredients[name] = recipe.string();
    for (const auto& [name, recipe] : source.members("sounds"))
        group.sounds[name] = recipe;
}

void bakeGroup(const Group& group, const std::string& prefix, Output& output) {
    const Workshop workshop;
    for (const auto& [suffix, recipe] : group.sounds) {
        const std::string name = prefix + suffix;
        Wave wave;
        try {
            wave = cook(name, recipe.string(), group.ingredients, group.finish);
        } catch (const std::runtime_error& error) {
            // Reported through the recipe's own JSON value, since the error text alone does not
            // say which sound it concerns.
            recipe.fail(error.what());
        }
        workshop.encodeMp3(wave, 1, output.claim("sounds/" + group.folder + "/" + name + ".mp3"));
    }
}

} // namespace

void planSounds(Plan& plan) {
    const fs::path library = plan.content / "sounds/library";
    const fs::path ingredientsFile = library / "ingredients.json", patternsFile = library / "patterns.json";
    // Without the library nothing is planned, even if other sound files exist.
    if (!fs::exists(library))
        return;
    const Json ingredients = Json::load(ingredientsFile), patterns = Json::load(patternsFile);
    Group base;
    for (const auto& [name, recipe] : ingredients.members())
        base.ingredients[name] = recipe.string();

    // Shared by all files and blind to folders: two sounds of one name clash even when their
    // folders differ.
    std::set<std::string> names;
    for (const fs::path& file : plan.find("sounds", ".json")) {
        if (file.parent_path() == library)
            continue;
        const Json family = Json::load(file);
        for (const auto& [title, source] : family.members()) {
            // A fresh copy, so that ingredients one family adds or replaces do not reach the next.
            Group group = base;
            readGroup(group, source, patterns);
            // The prefix is read from the family alone; one set in a pattern has no effect. By
            // default, title "wolf" and suffix "bark" make "wolf-bark".
            const std::string prefix = source.string("prefix", title + "-");
            for (const auto& [suffix, recipe] : group.sounds)
                if (!names.insert(prefix + suffix).second)
                    recipe.fail("there is already a sound named " + prefix + suffix);
            // The function captures copies because it is stored in the plan and outlives this pass
            // of the loop. The library files are listed as inputs too, since they also shape the
            // sounds.
            plan.jobs.push_back({"sounds/" + file.stem().string() + "/" + title,
                                 {file, ingredientsFile, patternsFile},
                                 [group, prefix](Output& output) { bakeGroup(group, prefix, output); }});
        }
    }
}

} // namespace bake
