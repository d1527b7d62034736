/*
 * Plans the jobs that bake figures: one for each atlas, which writes the skeletons of all the
 * figures sharing it and then the page, and one for the records of all figures. planFigures reads
 * each figure's merged settings while planning, since the atlas names decide how the files are
 * grouped. The figures themselves are loaded only when an atlas job runs.
 */
#include "bake/figures/FigureJobs.h"

#include "bake/figures/FigurePicture.h"
#include "bake/figures/SkeletonBuilder.h"
#include "bake/svg/SharedDefinitions.h"

namespace bake {

namespace {

struct Entry {
    fs::path file;
    Json source;

    std::string name() const { return file.stem().string(); }
    // A figure that names no atlas gets one of its own, under its own name.
    std::string atlas() const { return source.string("atlas", name()); }
};

// A figure's plans may settle any of its settings.
Entry readEntry(const fs::path& file, const fs::path& content) {
    Entry entry{file, Json::object()};
    // Sources come with the figure's own file last, so its value for a key wins.
    for (const auto& source : figureSources(file, content))
        for (const auto& [key, value] : source.second.members())
            entry.source.set(key, value);
    return entry;
}

Job atlasJob(const Plan& plan, const std::string& atlasName, const std::vector<fs::path>& files) {
    Job job{.name = "anims/" + atlasName, .weight = 4 * static_cast<int>(files.size())};
    for (const fs::path& file : files)
        std::ranges::copy(figureInputs(file, plan.content), std::back_inserter(job.inputs));
    addShownFigures(plan, job.inputs);
    // The job runs after this function has returned, so it holds its own copies of the name and
    // the files. The plan is held by reference and must outlive the job.
    job.run = [&plan, atlasName, files](Output& output) {
        Atlas atlas([&](const std::string& markup) { return withSharedDefinitions(plan, markup); });
        for (const fs::path& file : files) {
            const Figure figure = Figure::load(file, plan.content);
            // Building a skeleton may add pictures to the shared atlas, so the page is written
            // only after the last figure.
            output.write("anims/" + figure.name + ".skel", SkeletonBuilder(figure, atlas).build());
        }
        atlas.write(atlasName, output);
    };
    return job;
}

Json skeletonList(const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& entry : entries) {
        const auto& skins = entry.source.items("skins");
        Json row = Json::object();
        row.set("name", entry.name());
        row.set("atlasName", entry.atlas());
        // Only unnamed skins are counted: three of them give 3, but a list whose first skin has a
        // name gives 0, as does no list.
        row.set("numSkin", skins.empty() || skins.front().find("name") ? 0 : static_cast<int>(skins.size()));
        list.append(row);
    }
    return list;
}

// The game finds an enemy's record by its position.
Json enemyList(const std::vector<Entry>& entries) {
    std::vector<Json> records;
    for (const Entry& entry : entries) {
        const Json* type = entry.source.find("enemyType");
        if (!type)
            continue;
        // Checked before the cast, which would turn -1 into a huge index.
        if (type->integer() < 0)
            type->fail("an enemy's type is not negative");
        const auto index = static_cast<size_t>(type->integer());
        // Gaps are filled with empty records to keep positions right: types 0 and 3 alone make
        // four records, with 1 and 2 empty.
        records.resize(std::max(records.size(), index + 1), Json::object());
        if (records[index].find("name"))
            type->fail(records[index].at("name").string() + " has that type already");
        records[index] = entry.source.at("combat");
        // The name also marks the record as taken for the check above.
        records[index].set("name", entry.name());
    }
    Json list = Json::array();
    for (const Json& record : records)
        list.append(record);
    return list;
}

void writeRecords(const std::vector<Entry>& entries, Output& output) {
    output.write("configs/skel-params.plist", skeletonList(entries).toPlist());
    output.write("configs/enemies.plist", enemyList(entries).toPlist());
    for (const Entry& entry : entries)
        for (const auto& [folder, configs] :
             {std::pair{"heroes", "configs/players/"}, std::pair{"allies", "configs/allies/"}})
            if (entry.file.parent_path().filename() == folder && entry.source.find("combat"))
                output.write(configs + entry.name() + ".plist", entry.source.at("combat").toPlist());
}

} // namespace

void planFigures(Plan& plan) {
    const std::vector<fs::path> files = figureFiles(plan.content);
    std::vector<Entry> entries;
    std::vector<fs::path> sources;
    std::map<std::string, std::vector<fs::path>> filesOfAtlas;
    for (const fs::path& file : files) {
        entries.push_back(readEntry(file, plan.content));
        std::ranges::copy(figureInputs(file, plan.content), std::back_inserter(sources));
        filesOfAtlas[entries.back().atlas()].push_back(file);
    }
    for (const auto& [atlas, members] : filesOfAtlas)
        plan.jobs.push_back(atlasJob(plan, atlas, members));
    // The entries are captured by value because they are local to this function. The sources of
    // every figure are inputs, since a change in any one may alter the shared lists.
    plan.jobs.push_back({"figure records", sources, [entries](Output& output) { writeRecords(entries, output); }});
}

} // namespace bake
