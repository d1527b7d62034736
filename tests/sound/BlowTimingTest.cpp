// Every attack's sound starts with its attack state, so its loudest moment has to meet the moment that the blow's
// hit box opens. Measured on the baked skeletons and sounds.
#include "bake/sound/Wave.h"
#include "engine/files/Files.h"
#include "engine/skeleton/SkeletonData.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace bake {
namespace {

using engine::SkeletonData;
namespace files = engine::files;

// Seconds that the loudest moment may lie from an opening, to either side. The test triples it for
// some blows.
constexpr float kTolerance = 0.05f;
constexpr float kSkillSpeed = 1.15f; // "timeScaleSkill": skills and the special play faster

// One attack to measure: the skeleton and animation that show it, its sound's name without folder
// or extension, and the speed by which its key times are divided.
struct Blow {
    std::string figure, animation, sound;
    float speed = 1;
};

// Seconds at playing speed at which the attack box widens from nothing.
std::vector<float> openings(const SkeletonData& data, const SkeletonData::Animation& animation, float speed) {
    std::vector<float> found;
    // Without this slot, or without curves for it in the animation, the result is empty, and the
    // test passes over the blow.
    const auto slot = std::ranges::find(data.slots, "attack_box", &SkeletonData::SlotData::name);
    if (slot == data.slots.end())
        return found;
    const int index = static_cast<int>(slot - data.slots.begin());
    if (animation.curvesOfSlot[index] < 0)
        return found;
    // A key's value is an index into the first skin's attachments, stored as a float; a negative
    // one shows nothing. A box narrower than 1 counts as closed.
    const auto isOpen = [&](float choice) {
        if (choice < 0)
            return false;
        const auto& attachment = data.skins.front().attachments[static_cast<size_t>(choice)];
        return attachment && attachment->isBox && attachment->area.width >= 1;
    };
    // Starts from the setup pose, so a box that is already open there is not reported at its first
    // key.
    bool wasOpen = isOpen(data.slots[index].setup[SkeletonData::Choice]);
    // Only the change from closed to open counts. With keys closed at 0, open at 0.46, open at 0.5
    // and closed at 0.6, a speed of 1.15 yields the single time 0.46 / 1.15 = 0.4.
    for (const auto& key : animation.curves[animation.curvesOfSlot[index]][SkeletonData::Choice].keys) {
        const bool open = isOpen(key.value);
        if (open && !wasOpen)
            found.push_back(key.time / speed);
        wasOpen = open;
    }
    return found;
}

// The atlas that a figure shares with others, as the skeleton table names it; its own otherwise.
std::string atlasOf(const std::string& figure) {
    // Read once, on the first call. If the file cannot be read, the table is empty and every
    // figure falls back to its own name.
    static const std::string table = files::read("configs/skel-params.plist").value_or("");
    // The tags are part of the search, so that a name cannot match inside a longer one.
    const size_t entry = table.find("<string>" + figure + "</string>");
    const size_t end = table.find("</dict>", entry);
    const std::string key = "<key>atlasName</key>";
    const size_t atlas = table.find(key, entry);
    // An atlas key after the closing tag belongs to a later entry. A key that is not found is
    // npos, which is greater than any real end, so it also leads to the figure's own name.
    if (entry == std::string::npos || atlas > end)
        return figure;
    // 8 is the length of "<string>", so `from` is the first character of the value.
    const size_t from = table.find("<string>", atlas) + 8;
    return table.substr(from, table.find("</string>", from) - from);
}

std::shared_ptr<const SkeletonData> loadFigure(const std::string& figure) {
    const std::string atlas = "anims/" + atlasOf(figure) + ".atlas";
    // A figure without an atlas file is still loaded, with an empty atlas path. Callers check the
    // result for null.
    return SkeletonData::load("anims/" + figure + ".skel", files::exists(atlas) ? atlas : "");
}

Wave decode(const std::string& name) {
    const auto samples = engine::audio::Decoder(files::resolve(name), engine::audio::Decoder::Channels::Mono).readAll();
    Wave wave(samples.begin(), samples.end());
    scale(wave, 1.0f / 32768);
    return wave;
}

// The middle of the loudest hundredth of a second.
float loudestMoment(const Wave& wave) {
    const size_t window = samplesIn(0.01f);
    // Starting below zero lets the first sample set `most`, even in silence.
    double sum = 0, most = -1;
    size_t at = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        // Keeps the energy of the last `window` samples by adding the newest square and taking off
        // the one that drops out, so one pass is enough. The comparison below is strict, so the
        // earliest of equally loud windows wins.
        sum += wave[i] * wave[i] - (i >= window ? wave[i - window] * wave[i - window] : 0);
        if (sum > most) {
            most = sum;
            at = i;
        }
    }
    // `at` is the last sample of the window, so the middle lies half a window earlier: a window
    // that ends at 0.405 seconds gives 0.4.
    return (static_cast<float>(at) - static_cast<float>(window) / 2) / kSampleRate;
}

std::vector<Blow> allBlows() {
    // Gathers blows from three sources: the hero table, the skeletons found on disk and the boss
    // table.
    std::vector<Blow> blows;
    // By the order of a hero's sounds.
    const std::vector<std::pair<std::vector<const char*>, float>> heroMoves = {
        {{"attack1"}, 1},
        {{"attack2"}, 1},
        {{"attack3"}, 1},
        {{"attack4"}, 1},
        {{"attack5"}, 1},
        {{"skill1"}, kSkillSpeed},
        {{"skill2"}, kSkillSpeed},
        {{"skill3"}, kSkillSpeed},
        {{"skill4"}, kSkillSpeed},
        {{"jump_attack1_1", "jump_attack1_2"}, 1},
        {{"jump_attack2_1", "jump_attack2_2"}, 1},
        {{"charge_attack"}, 1},
        {{"dash_attack"}, 1},
        {{"special"}, kSkillSpeed}};
    for (const auto& [figure, alias] : {std::pair{"swordman", "csm"},
                                        {"warrius", "cwr"},
                                        {"archer", "car"},
                                        {"mage", "cmg"},
                                        {"blade-dancer", "cbd"}})
        for (int number = 1; const auto& [animations, speed] : heroMoves) {
            // The number is the row in heroMoves, counted from 1 anew for each hero, so a row put
            // in between renames the sounds of all rows after it. Row 13, dash_attack, is csm13
            // for the swordman. Both halves of a jump attack share one sound, such as csm10.
            char sound[32];
            std::snprintf(sound, sizeof sound, "%s%02d", alias, number++);
            for (const char* animation : animations)
                blows.push_back({figure, animation, sound, speed});
        }
    for (const std::string& file : files::list("anims")) {
        // Drops the folder and ".skel"; the 6 is the slash plus the five characters of the
        // extension. "anims/harpy.skel" has 16 characters and its slash at 5, which leaves 16 - 5
        // - 6 = 5 for "harpy".
        const std::string figure = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
        if (!file.ends_with(".skel"))
            continue;
        const auto data = loadFigure(figure);
        if (!data)
            continue;
        // Allies name a sound after the animation, as in ally-tanker-attack_counter. The others go
        // by the number in the table below.
        const bool isAlly = figure.starts_with("ally-");
        const std::vector<std::pair<const char*, const char*>> enemyMoves = {{"attack", "07"},
                                                                             {"attack1", "08"},
                                                                             {"attack_range", "09"},
                                                                             {"attack_charge", "10"},
                                                                             {"attack_counter", "11"}};
        for (const auto& animation : data->animations) {
            std::string sound;
            if (isAlly)
                sound = figure + "-" + animation.name;
            for (const auto& [name, number] : enemyMoves)
                if (!isAlly && animation.name == name)
                    sound = figure + "-" + number;
            // Found moves are taken only if their sound exists, while the hero and boss rows are
            // added without this check. The speed stays 1.
            if (!sound.empty() && files::exists("sounds/game/" + sound + ".mp3"))
                blows.push_back({figure, animation.name, sound});
        }
    }
    // These sounds follow neither naming scheme above, so each is paired with its animation here.
    const std::vector<std::tuple<const char*, const char*, const char*>> bossMoves = {
        {"harpy", "attack", "bb5"},
        {"harpy", "attack_far_1", "bb8"},
        {"harpy", "attack_far_2", "bb30"},
        {"harpy", "attack_spell", "bb7"},
        {"fenrir", "attack_near", "bb20"},
        {"fenrir", "attack_near1", "bb21"},
        {"fenrir", "attack_medium", "bb19"},
        {"fenrir", "attack_far", "bb15"},
        {"fenrir", "attack_far1_1", "bb17"},
        {"fenrir", "attack_far1", "bb16"},
        {"fenrir", "attack_spin", "bb22"},
        {"fenrir", "attack_ice", "bb18"},
        {"spider-queen", "attack_near", "spdq01"},
        {"spider-queen", "attack_near1", "spdq02"},
        {"spider-queen", "attack_near2", "spdq03"},
        {"spider-queen", "attack_far", "spdq04"},
        {"spider-queen", "attack_special1", "spdq05"},
        {"spider-queen", "attack_special2", "spdq06"},
        {"spider-queen", "attack_special3", "spdq07"},
        {"spider-queen", "attack_special4", "spdq08"},
        {"necromaner", "attack", "nec01"},
        {"necromaner", "attack1", "nec02"},
        {"necromaner", "attack_range", "nec03"},
        {"necromaner", "attack_charge", "nec04"},
        {"necromaner", "attack_special", "nec05"},
        {"necromaner", "attack_special1", "nec06"},
        {"necromaner", "attack_special2", "nec07"},
        {"giant-demon", "attack_near", "gdm05"},
        {"giant-demon", "attack_near1", "gdm06"},
        {"giant-demon", "attack_near2", "gdm07"},
        {"giant-demon", "attack_far", "gdm08"},
        {"giant-demon", "attack_special", "gdm09"},
        {"giant-demon", "attack_special1", "gdm10"},
    };
    for (const auto& [figure, animation, sound] : bossMoves)
        blows.push_back({figure, animation, sound});
    return blows;
}

// Sounds whose loudest moment is meant to be elsewhere: a parry before the counter-blow, a spell whose strikes are
// the lightning's own sounds, a stun whose bells toll before the blast.
const std::set<std::string> kAside = {"ally-tanker-attack_counter", "bb7", "nec05"};

TEST(BlowTiming, EveryImpactLandsAsItsHitBoxOpens) {
    int measured = 0;
    for (const Blow& blow : allBlows()) {
        SCOPED_TRACE(blow.figure + " " + blow.animation + " " + blow.sound);
        const auto data = loadFigure(blow.figure);
        ASSERT_TRUE(data);
        const auto animation = std::ranges::find(data->animations, blow.animation, &SkeletonData::Animation::name);
        ASSERT_NE(animation, data->animations.end());
        const auto opens = openings(*data, *animation, blow.speed);
        // The search for the nearest opening needs at least one. The sounds set aside are passed
        // over only now, so their skeletons and animations must still exist.
        if (opens.empty() || kAside.contains(blow.sound))
            continue; // a shot, whose blow lands where the projectile does
        const float loudest = loudestMoment(decode("sounds/game/" + blow.sound + ".mp3"));
        // With openings at 0.1, 0.4 and 0.7 and the loudest moment at 0.42, the blow is held
        // against 0.4.
        const float nearest =
            *std::ranges::min_element(opens, {}, [&](float open) { return std::abs(loudest - open); });
        // A string of blows has one loudest among them; a hero's swish is its own impact and cannot peak sooner.
        const bool isHero = blow.sound.size() == 5 && blow.sound[0] == 'c';
        // Hero sounds are told by their names, five characters with a leading c, such as csm01.
        // They and strings of blows may be 0.15 seconds off, a single blow of another figure 0.05.
        // The message below names the first opening, which need not be the nearest.
        const float tolerance = opens.size() > 1 || isHero ? 3 * kTolerance : kTolerance;
        EXPECT_NEAR(loudest, nearest, tolerance) << "the hit box opens at " << opens.front();
        ++measured;
    }
    // Skipped blows are not counted, so this fails if missing sounds or lost hit boxes leave too
    // little to measure.
    EXPECT_GT(measured, 150);
}

} // namespace
} // namespace bake
