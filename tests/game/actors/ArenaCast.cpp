/*
 * Generates the data that the arena's game code loads: figures as JSON and settings as property
 * lists. A figure is just a body box and an attack box, with animation names grouped by their
 * timing, and toXml turns nested values into the text of a list. writeCast covers the figures and
 * the records of heroes, allies and enemies; writeTables covers the stats and shared constants.
 * The numbers depend on one another and on the distances in Arena, so changing a box, a time or a
 * stat shifts what the tests expect.
 */
#include "game/actors/Arena.h"

#include "data/Commons.h"
#include "services/Utils.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// One duration and one set of hits, shared by all the names in the group.
struct Animation {
    std::string names; // separated by spaces
    float seconds = 0.5f;
    std::vector<float> hitStarts; // each hit lasts 0.1 s
};

// A skeleton of two boxes.
std::string boxFigure(const std::vector<Animation>& animations, const char* hitBox) {
    std::vector<std::string> entries;
    for (const Animation& animation : animations) {
        std::vector<std::string> keys;
        // Each hit becomes two keys: a start of 0.2 shows the box at 0.2 and removes it at 0.3.
        // Starts have to ascend by more than 0.1 to keep the keys in order. With no starts the
        // list is empty and the slot keeps its initial "none".
        for (const float start : animation.hitStarts)
            keys.push_back(fmt::format(R"([{}, "hit"], [{}, "none"])", start, start + 0.1f));
        for (const std::string& name : Utils::parseString(animation.names, ' '))
            entries.push_back(
                fmt::format(R"("{}": {{"duration": {}, "slots": {{"attack_box": {{"attachment": [{}]}}}}}})", name,
                            animation.seconds, fmt::join(keys, ",")));
    }
    // Doubled braces come out as single ones. The body runs from -30 to 30 around the root and is
    // 160 high. "none" is itself an attachment, with a box of no size, so a figure that is not
    // hitting still has an attack box, which covers nothing.
    return fmt::format(R"({{"version": 1, "bones": [{{"name": "root"}}],
        "slots": [{{"name": "body_box", "bone": "root", "attachment": "body"}},
                  {{"name": "attack_box", "bone": "root", "attachment": "none"}}],
        "skins": {{"default": {{"body_box": {{"body": {{"box": [-30, 0, 60, 160]}}}},
                              "attack_box": {{"none": {{"box": [0, 0, 0, 0]}}, "hit": {{"box": [{}]}}}}}}}},
        "animations": {{{}}}}})",
                       hitBox, fmt::join(entries, ","));
}

// Takes the list by value, so the shared table keeps its hits.
std::vector<Animation> withoutHits(std::vector<Animation> animations) {
    for (Animation& animation : animations)
        animation.hitStarts.clear();
    return animations;
}

// One table serves every fighter, so it holds the names that any of them plays. A name belongs in
// one group only, because each becomes a key of the same JSON object. Hits have to end within the
// duration: skill2 hits from 0.2 to 0.3 and from 0.6 to 0.7 of its one second.
const std::vector<Animation> kFighterAnimations{
    {"idle_to_move move_to_idle idle_to_back back_to_idle", 0.1f},
    {"idle move back jump charge charging dash fall die1 attacked attacked1 block evade roar protect disappear fly "
     "transform first_appear stun land spell_charge invulnerable flying special_charge attack_far1 attack_special_1 "
     "explode"},
    {"appear die sand_storm attack attack1 attack2 attack3 attack4 attack5 charge_attack dash_attack jump_attack1_1 "
     "jump_attack1_2 jump_attack2_1 jump_attack2_2 skill1 skill4 attack_range1 attack_charge attack_counter "
     "attack_near "
     "attack_near1 attack_near2 attack_medium attack_far1_1 attack_spin attack_ice attack_far_1 attack_far_2 "
     "attack_special2 attack_special4",
     0.5f,
     {0.2f}},
    {"skill2", 1, {0.2f, 0.6f}},
    {"skill3 summon attack_far attack_special3", 3},
    {"attack_range", 2.75f, {0.2f}},
    {"attack_special1", 3, {0.2f}},
    {"attack_special", 3, {0.6f, 1.4f}},
    {"attack_spell", 4.5f, {2.6f, 3.5f}},
    {"special", 6},
};

// Effects hit in the same way: skill4 does so from 0.05 to 0.15 and from 0.25 to 0.35, inside its
// 0.45 s. The first group has no hits and takes the default half second.
const std::vector<Animation> kEffectAnimations{
    {"idle appear disappear collected"},
    {"animation animate animate_01 animate_02 animate_03 animate_04 attack_smoke special_attack lighting",
     0.45f,
     {0.2f}},
    {"skill4", 0.45f, {0.05f, 0.25f}},
};

// Works from the inside out: the elements are turned into text first and then wrapped by kind.
// Both loops run for each value, so they count on list() and dict() being empty for other kinds.
std::string toXml(const Value& value) {
    std::string inner;
    for (const Value& element : value.list())
        inner += toXml(element);
    for (const auto& [key, element] : value.dict())
        inner += "<key>" + key + "</key>" + toXml(element);
    switch (value.kind()) {
    case Value::Kind::List: return "<array>" + inner + "</array>";
    case Value::Kind::Dict: return "<dict>" + inner + "</dict>";
    // Text goes in as it is, so names and strings in these records must not contain characters
    // special to XML, such as & or <.
    case Value::Kind::String: return "<string>" + value.toString() + "</string>";
    case Value::Kind::Bool: return value.toBool() ? "<true/>" : "<false/>";
    // Whole numbers are written as reals too: 100 becomes <real>100</real>.
    default: return fmt::format("<real>{}</real>", value.toDouble());
    }
}

ValueDict heroRecord() {
    // Fourteen equal attacks to start with. The assignments below replace a whole entry, so
    // attacks 1, 4, 5, 10 and 13 also lose isBlockable.
    ValueList attacks(14, ValueDict{{"damage", 100}, {"isBlockable", true}});
    attacks[1] = ValueDict{{"damage", 100}, {"move", 600}, {"startMove", 0.1}, {"endMove", 0.2}, {"startShake", 0}};
    // Gives id 2 a damage of its own, 300 beside the general 100, so a test can tell the hits
    // apart.
    attacks[4] = ValueDict{{"damage", 100}, {"hits", ValueList{ValueDict{{"id", 2}, {"damage", 300}}}}};
    attacks[5] = ValueDict{{"damage", 0}};
    attacks[10] =
        ValueDict{{"damage", 100}, {"hits", ValueList{ValueDict{{"id", 2}, {"damage", 150}, {"isFall", true}}}}};
    attacks[13] = ValueDict{{"damage", 10}, {"isSpecial", true}};
    return {{"attacks", attacks},    {"sfxAlias", "csm"},     {"endFallTime", 0.25},
            {"jumpAttack1End", 0.3}, {"jumpAttack2End", 0.3}, {"bulletX", 50},
            {"bulletY", 80},         {"bulletJumpY", 200},    {"specialAttackDelta", 0.5}};
}

} // namespace

void Arena::writeCast() {
    ValueList skeletons;
    // Writes the same figure under each name and lists it in skeletons, so every call has to come
    // before that list is written out.
    const auto writeFigures = [&](const std::string& names, const std::string& figure) {
        for (const std::string& name : Utils::parseString(names, ' ')) {
            writeAsset(name + ".skel", figure);
            skeletons.push_back(ValueDict{{"name", name}, {"atlasName", ""}});
        }
    };
    // Reaches 200 ahead. A body at the near distance of 150 covers 120 to 180 and is hit; one at
    // the medium 300 starts at 270 and is not.
    const char* ahead = "0, 0, 200, 160";
    writeFigures("fighter swordman warrius blade-dancer ally-archer ally-mage ally-tanker defense-tower-1",
                 boxFigure(kFighterAnimations, ahead));
    // These two have the same animations but no attack box, so touching them in mid-attack does no
    // harm.
    writeFigures("mage archer", boxFigure(withoutHits(kFighterAnimations), ahead));
    // The box spans -60 to 60, so an effect reaches equally far to both sides.
    writeFigures("collectible swordman-special mage-skill-3 mage-skill-4 mage-special demon-face-fire fenrir-special "
                 "giant-demon-stone harpy-special spider-special-1 spider-special-3",
                 boxFigure(kEffectAnimations, "-60, 0, 120, 160"));
    writePlist("configs/skel-params.plist", toXml(skeletons));

    for (int type = 0; type < kPlayerTypeCount; ++type)
        writePlist("configs/players/" + Commons::getPlayerName(PlayerType{type}) + ".plist", toXml(heroRecord()));
    // The widths grade distance: 150 falls in the near box of 200, 300 in the middle one of 400
    // and 600 in the far one of 800, while 1200 is outside them all. Changing a width here means
    // checking the distances in Arena.
    const ValueDict allyRecord{{"attacks", ValueList(6, ValueDict{{"damage", 10}, {"manaCharge", 3}})},
                               {"sounds", ValueDict{}},
                               {"nearBox", "0,0,200,300"},
                               {"midBox", "0,0,400,300"},
                               {"farBox", "0,0,800,300"}};
    for (int type = 0; type < kAllyTypeCount; ++type)
        writePlist("configs/allies/" + Commons::getAllyName(AllyType{type}) + ".plist", toXml(allyRecord));
    // All kinds share the fighter figure. The boxes match the allies', with one of 50 added for
    // the too near distance of 20. Falling moves from 0.2 to 0.4, inside the half second of the
    // fall animation. attackNear1 advances until 0.11 and retreats from 0.39, on either side of
    // its hit at 0.2 to 0.3.
    const ValueDict enemyRecord{{"name", "fighter"},
                                {"startFallTime", 0.2},
                                {"endFallTime", 0.4},
                                {"bulletX", 50},
                                {"bulletY", 80},
                                {"tooNearBox", "0,0,50,300"},
                                {"nearBox", "0,0,200,300"},
                                {"mediumBox", "0,0,400,300"},
                                {"farBox", "0,0,800,300"},
                                {"attackNear", ValueDict{{"atkFactor", 0.5}}},
                                {"attackNear1", ValueDict{{"fallId", 1},
                                                          {"fallAtkFactor", 0.7},
                                                          {"manaCharge", -4},
                                                          {"move", 600},
                                                          {"endMove", 0.11},
                                                          {"back", 300},
                                                          {"startBack", 0.39}}},
                                {"attackFar", ValueDict{{"atkFactor", 0.2}}},
                                {"attackSpecial", ValueDict{{"atkFactor", 0.3}}}};
    // One copy for each kind, so every enemy type finds a record at its index.
    writePlist("configs/enemies.plist", toXml(ValueList(kEnemyTypeCount, enemyRecord)));
}

void Arena::writeTables() {
    const auto writeTable = [](const std::string& name, const Value& table) {
        writePlist("configs/" + name + ".plist", toXml(table));
    };
    // Round numbers, so that a percentage of health or attack can be worked out in the head.
    const ValueDict stats{{"hp", 1000}, {"atk", 100}, {"spd", 300}, {"point", 100}, {"idleBeforeAttack", 0.5}};
    writeTable("enemy-stats", ValueList(kEnemyTypeCount, stats));
    writeTable("ally-bases", ValueList(kAllyTypeCount, stats));
    // Nested by hero and then costume, all with equal stats, so a test's numbers do not depend on
    // the costume.
    writeTable("costumes", ValueList(kPlayerTypeCount, ValueList(kCostumeCount, stats)));
    // A table of one row and one column. The three factors differ, so using one in place of
    // another would show in the result.
    writeTable("diffs", ValueList(1, ValueList(1, ValueDict{{"hp", 2}, {"atk", 3}, {"point", 4}})));
    // The parentheses matter in ValueList(1, 9): they make one element, 9, where braces would make
    // two.
    writeTable("skills", ValueList(1, ValueDict{{"types", ValueList(1, 9)}, {"damage", 120}, {"damageUp", 10}}));
    // Normal and skill time run at 1, so seconds in a test match those of the animations; only the
    // dash scale differs. The attack jump lasts from 0.1 to 0.4, within a half-second attack.
    // allyUpHp is a percentage for each level, which is how an ally of level 11 comes to 2000 hp.
    writeTable("commons", ValueDict{{"timeScaleNormal", 1},
                                    {"timeScaleSkill", 1},
                                    {"timeScaleDash", 2},
                                    {"waitForNextAttack", 0.05},
                                    {"attackJumpStart", 0.1},
                                    {"attackJumpEnd", 0.4},
                                    {"attackMove", 60},
                                    {"fallMove", 400},
                                    {"allyUpHp", 10},
                                    {"enemyHpMul", 0.1},
                                    {"enemyAtkMul", 0.2},
                                    {"enemyExpParam1", 0.5},
                                    {"enemyExpParam2", 3},
                                    {"enemyGoldParam1", 1},
                                    {"enemyGoldParam2", 2}});
}
