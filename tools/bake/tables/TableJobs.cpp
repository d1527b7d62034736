/*
 * Plans the jobs that turn JSON into property lists and language files. planTables adds one job
 * for all tables and one for each language; the work is done when a job runs. writeTables loads
 * files through an Includer, which replaces each $include by the value it names and keeps loaded
 * files for reuse. Language files are merged as they are, without includes.
 */
#include "bake/tables/TableJobs.h"

#include "bake/core/Json.h"

#include <rapidjson/prettywriter.h>

#include <map>
#include <set>

namespace bake {

namespace {

constexpr int kDeepestInclude = 16;

class Includer {
public:
    explicit Includer(fs::path content) : content_(std::move(content)) {}

    Json load(const fs::path& file) { return expand(source(file), 0); }

private:
    // Loads a file once. References into a std::map stay valid as others are added, so target may
    // return one while further files are loaded.
    const Json& source(const fs::path& file) {
        const auto found = loaded_.find(file);
        return found != loaded_.end() ? found->second : loaded_[file] = Json::load(file);
    }

    // "a.json#/key" means the member key of a.json in the content folder; without "#/" it means
    // the whole file. A missing file or key is reported at the reference.
    const Json& target(const Json& reference) {
        const std::string& text = reference.string();
        const size_t hash = text.find("#/");
        const fs::path file = content_ / text.substr(0, hash);
        if (!fs::exists(file))
            reference.fail("there is no file " + text.substr(0, hash));
        const Json* value = hash == text.npos ? &source(file) : source(file).find(text.substr(hash + 2));
        if (!value)
            reference.fail("there is no " + text);
        return *value;
    }

    // Gives a copy of the value with the includes at each level replaced.
    Json expand(const Json& value, int depth) {
        if (value.isArray()) {
            Json list = Json::array();
            for (const Json& item : value.items())
                list.append(expand(item, depth));
            return list;
        }
        if (!value.isObject())
            return value;
        const Json* reference = value.find("$include");
        // The depth grows only when an include is followed, not with nesting, so it measures a
        // chain of includes. The 17th in a chain, at depth 16, still works; the 18th is taken for
        // a circle and fails.
        if (reference && depth > kDeepestInclude)
            reference->fail("it includes itself");
        // Starts from the included value, or else from the object itself, and then sets the
        // object's own members, expanded, over it. An included value thus gives way to a key
        // written beside the $include.
        Json result = reference ? expand(target(*reference), depth + 1) : value;
        for (const auto& [key, member] : value.members())
            if (key != "$include")
                result.set(key, expand(member, depth));
        return result;
    }

    fs::path content_;
    std::map<fs::path, Json> loaded_;
};

std::string plistName(const fs::path& file, const fs::path& folder) {
    // The path below the folder is kept: tables/a/b.json becomes a/b.plist, which writeTables puts
    // under configs/.
    return file.lexically_relative(folder).replace_extension(".plist").string();
}

void writeTables(const Plan& plan, Output& output) {
    Includer includer(plan.content);
    // In these folders each JSON file gives a property list of its own, while each folder in the
    // second loop becomes a single list with one entry per file.
    for (const auto& [folder, target] :
         {std::pair{"tables", "configs/"}, std::pair{"stages", "configs/zones/"}, std::pair{"particles", "particles/"}})
        for (const fs::path& file : plan.find(folder, ".json"))
            output.write(target + plistName(file, plan.content / folder), includer.load(file).toPlist());

    for (const auto& [folder, target] :
         {std::pair{"scenes", "configs/scenes.plist"}, std::pair{"zones", "configs/zones/zones.plist"}}) {
        Json list = Json::array();
        for (const fs::path& file : plan.find(folder, ".json"))
            list.append(includer.load(file));
        output.write(target, list.toPlist());
    }
}

std::string mergeTexts(const std::vector<fs::path>& files) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    std::set<std::string> keys;
    writer.StartObject();
    for (const fs::path& file : files) {
        const Json texts = Json::load(file);
        for (const auto& [key, text] : texts.members()) {
            // The set spans all files of the language, so a key repeated in another file fails as
            // well as one repeated in the same file.
            if (!keys.insert(key).second)
                text.fail("this language has that key already");
            writer.Key(key.c_str());
            writer.String(text.string().c_str());
        }
    }
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

void planTables(Plan& plan) {
    // Any of these may include any other, and together they take milliseconds, so they are one job.
    Job tables{.name = "tables", .run = [&plan](Output& output) { writeTables(plan, output); }};
    // Styles are inputs though writeTables makes no file from them, because the other tables can
    // include them. The job holds the plan by reference, so the plan must still be there when it
    // runs.
    for (const char* folder : {"tables", "stages", "particles", "scenes", "zones", "styles"})
        std::ranges::copy(plan.find(folder, ".json"), std::back_inserter(tables.inputs));
    plan.jobs.push_back(std::move(tables));

    std::map<std::string, std::vector<fs::path>> languages;
    for (const fs::path& file : plan.find("languages", ".json"))
        languages["languages/language_" + file.parent_path().filename().string() + ".json"].push_back(file);
    // The job copies the language, as the map is gone by the time it runs.
    for (const auto& language : languages)
        plan.jobs.push_back({language.first, language.second, [language](Output& output) {
                                 output.write(language.first, mergeTexts(language.second));
                             }});
}

} // namespace bake
