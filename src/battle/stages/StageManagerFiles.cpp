/*
 * Reads the property lists under configs/zones into the zones and the tutorial stage of
 * StageManager. load() walks the zone list, readZone opens one file for each stage of a zone, and
 * getStage and readWave turn that file into fight points and waves. The position of a zone, stage
 * or layer set in its vector is the index by which the game later finds it. A gap in the data is
 * therefore filled with a default and not skipped where a later index would shift.
 */
#include "battle/stages/StageManager.h"

#include "engine/files/Files.h"
#include "services/Utils.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// "12:3,4:0" gives (12, "3") and (4, "0"). A piece that does not start with a number and a separator is left out.
Zone::Layer readEntries(const std::string& text) {
    Zone::Layer entries;
    for (const std::string& piece : Utils::parseString(text, ',')) {
        int number = 0, restStart = 0;
        // sscanf counts neither the skipped separator nor %n, so a full match returns 1. For
        // "12:3" restStart becomes 3 and the rest is "3". For "12" the separator fails, restStart
        // stays 0 and the piece is dropped.
        if (std::sscanf(piece.c_str(), "%d%*c%n", &number, &restStart) == 1 && restStart > 0)
            entries.push_back({number, piece.substr(restStart)});
    }
    return entries;
}

Wave readWave(const ValueDict& map) {
    Wave wave;
    wave.maxEnemy = Utils::getInt(map, "maxEnemy");
    // Without a total, the wave has as many enemies as may be present at once.
    wave.totalEnemy = Utils::getInt(map, "totalEnemy", wave.maxEnemy);
    wave.notice = Utils::getString(map, "notice");
    for (const auto& [type, level] : readEntries(Utils::getString(map, "enemies")))
        wave.enemies.push_back({static_cast<EnemyType>(type), Value(level).toInt()});
    return wave;
}

Stage getStage(const ValueDict& map, const std::string& file) {
    // A bossIndex of -1 marks a stage that names no boss, since 0 is a usable index.
    Stage stage{static_cast<StageType>(required(map, "type", file).toInt()), Utils::getInt(map, "defenseHp"),
                Utils::getInt(map, "bossIndex", -1), Utils::getInt(map, "bossStatsIndex"),
                Utils::getFloat(map, "bossScale", 1)};
    for (const Value& fightPoint : required(map, "fightPoints", file).list()) {
        std::vector<Wave>& waves = stage.fightPoints.emplace_back();
        for (const Value& wave : fightPoint.list())
            waves.push_back(readWave(wave.dict()));
    }
    return stage;
}

// One fight point with one wave. It takes the place of a stage whose file is absent or empty, so
// that the stages after it keep their indices.
Stage getDefaultStage() {
    return {.fightPoints = {{Wave{5, 5, "", std::vector(10, EnemyParam{EnemyType::BoneCrawler, 0})}}}};
}

// `number` counts from 1, so the first zone gets the title key "zone_title_1".
Zone readZone(const ValueDict& map, size_t number) {
    Zone zone{required(map, "name", kZonesFile).toString(), fmt::format("zone_title_{}", number),
              required(map, "sound", kZonesFile).toString() + ".mp3"};
    // Stage files are also numbered from 1. A numStage above kStagesPerZone is cut to it.
    for (int stage = 1; stage <= std::min(required(map, "numStage", kZonesFile).toInt(), kStagesPerZone); ++stage) {
        const std::string file = fmt::format("configs/zones/{}/stage-{}.plist", zone.name, stage);
        const ValueDict record = files::exists(file) ? readDict(file) : ValueDict{};
        zone.stages.push_back(record.empty() ? getDefaultStage() : getStage(record, file));
    }
    for (const Value& set : required(map, "layers", kZonesFile).list()) {
        Zone::LayerSet& layers = zone.layers.emplace_back();
        for (const Value& layer : set.list())
            layers.push_back(readEntries(layer.toString()));
    }
    for (const Value& color : Utils::getValue(map, "colors").list())
        zone.colors.push_back(Utils::parseColor(color.toString()).value_or(kWhite));
    for (const Value& object : Utils::getValue(map, "animObjects").list())
        zone.animObjects.push_back(object.dict());
    return zone;
}

} // namespace

void StageManager::load() {
    constexpr const char* kTutorialFile = "configs/zones/tutorial.plist";
    // A second call keeps what is loaded and does not append the zones again.
    if (!zones.empty())
        return;
    for (const Value& zone : readList(kZonesFile))
        zones.push_back(readZone(zone.dict(), zones.size() + 1));
    tutorialStage = getStage(readDict(kTutorialFile), kTutorialFile);
}
