/*
 * Sets up a battlefield on generated data and plays the part of the battle loop. The constructor
 * writes the files, loads them and only then builds the scene, since characters take their figures
 * and numbers from what was loaded. From there step() drives everything: it advances the
 * characters and lets them trade hits, and wait() and waitFor() repeat it. Strikes and button
 * presses bypass it and go straight through the MessageDispatcher.
 */
#include "game/actors/Arena.h"

#include "actors/FightArea.h"
#include "battle/stages/StageManager.h"
#include "data/ConfigManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/render/Sprite.h"
#include "services/MessageDispatcher.h"

using namespace engine;

Arena::Arena() {
    writeCast();
    writeTables();
    for (const char* folder : {"anims", "fonts", "images", "sounds/game"})
        files::addSearchPath(folder);
    save().init();
    ConfigManager::_singleton->load();
    SkeletonManager::getInstance()->loadData();
    // Makes the field 4000 wide, with the hero at its middle.
    stages().fightAreaRight = 2 * kHeroX;

    runtime().runScene(make<Node>());
    world = runtime().scene()->add(make<Node>());
    enemies = world->add(make<Node>());
    striker = world->add(make<Striker>());
    for (const char* event : {events::kPlayerFrozen, events::kPlayerUnfrozen, events::kShakeScreen})
        world->listen(event, [this, event](void*) { ++eventCounts[event]; });
    addHero();
}

// An ally or enemy added earlier was given the former hero as its leader or target, so change the
// hero before adding them.
Player& Arena::addHero(PlayerType type) {
    if (hero)
        hero->removeFromParent();
    hero = world->add(Player::createWithType(type));
    hero->setX(kHeroX);
    hero->update(0);
    return *hero;
}

Ally& Arena::addAlly(AllyType type) {
    if (ally)
        ally->removeFromParent();
    save().setInt(SaveKey::SelectedAlly, static_cast<int>(type));
    // The level is read when the ally is created, so it has to be saved first.
    save().setIntAt(SaveKey::AllyLevels, static_cast<int>(type), 1);
    ally = world->add(Ally::createWithType(type));
    ally->leader = hero;
    ally->setX(kHeroX);
    // Steps the whole arena, so enemies already present act and can be noticed meanwhile.
    EXPECT_TRUE(waitFor(*ally, "idle"));
    return *ally;
}

Enemy& Arena::addEnemy(EnemyType type, float distance) {
    Enemy& enemy = *enemies->add(Enemy::create(type, 0, 0, isBossKind(type)));
    enemy.spawnSide = SpawnSide::Keep;
    enemy.isAiEnabled = false;
    enemy.mainTarget = hero;
    enemy.targets = {hero};
    enemy.update(0);
    // Only this skeleton is run on, until its appearance gives way to idle; nobody else gets
    // older. It needs a figure that does reach idle, or the loop would not end.
    while (playing(enemy) != "idle")
        enemy.skeleton->update(1);
    // Placed before it turns, because which way the hero lies depends on where the enemy stands.
    enemy.setX(hero->x() + distance);
    enemy.faceTo(hero);
    enemy.update(0);
    return enemy;
}

void Arena::clearEnemies() {
    enemies->removeAllChildren();
    runtime().endFrame();
}

void Arena::step() {
    const auto advance = [&](Character& character) {
        character.update(playtest::Session::kStep);
        const FightArea area = FightArea::current();
        const float half = character.bodyBox.width / 2;
        // Keeps the whole body inside: with a box 60 wide, x stays 30 away from either edge.
        character.setX(std::clamp(character.x(), area.left + half, area.right - half));
        // Noted after the update, so an animation that starts and ends between two steps is not
        // recorded.
        played[&character].insert(playing(character));
    };
    runtime().step(playtest::Session::kStep);
    advance(*hero);
    if (ally)
        advance(*ally);
    for (const Ref<Node>& node : enemies->children()) {
        auto& enemy = static_cast<Enemy&>(*node);
        advance(enemy);
        hero->checkTargetHit(&enemy);
        enemy.checkTargetHit(hero);
        // Looked at after the hero's exchange, so an enemy the hero has just felled neither hits
        // the ally nor is hit by it.
        if (ally && enemy.hp > 0) {
            ally->noticeEnemy(&enemy);
            ally->checkTargetHit(&enemy);
            enemy.checkTargetHit(ally);
        }
    }
    runtime().endFrame();
}

void Arena::wait(float seconds) {
    // Counts 60 steps to the second and rounds a part of a step up: wait(3) runs 180.
    for (int frame = 0; frame < seconds * 60; ++frame)
        step();
}

bool Arena::waitFor(const Character& character, const std::string& animation, float seconds) {
    // Returns at once, without a step, if the animation is already playing; false means that time
    // ran out.
    for (int frame = 0; frame < seconds * 60 && playing(character) != animation; ++frame)
        step();
    return playing(character) == animation;
}

bool Arena::press(MessageType button) {
    return MessageDispatcher::getInstance()->discharge(hero, button);
}

bool Arena::strike(Character& target, int damage) {
    striker->damage = damage;
    // A fresh number for each strike tells this hit apart from the ones before.
    HitData hit{striker, 0, ++strikes};
    return MessageDispatcher::getInstance()->discharge(&target, MessageType::Hit, &hit);
}

void Arena::strikeAcross(Character& target, float share) {
    // For a share of 0.5 and 1000 hp this sets 510, and a hit of about 20 takes it to about 490,
    // across the mark.
    target.hp = static_cast<int>(share * target.maxHp) + 10;
    striker->isSpecial = true;
    EXPECT_TRUE(strike(target, 20));
    striker->isSpecial = false;
}

std::vector<float> Arena::effectsPlaying(const std::string& animation) const {
    std::vector<float> places;
    for (const Ref<Node>& node : world->children())
        if (const auto* effect = dynamic_cast<Skeleton*>(node.get()); effect && effect->animation() == animation)
            places.push_back(effect->x());
    return places;
}

std::vector<Node*> Arena::bullets() const {
    std::vector<Node*> sprites;
    for (const Ref<Node>& node : world->children())
        if (dynamic_cast<Sprite*>(node.get()))
            sprites.push_back(node.get());
    return sprites;
}

void Arena::expectOdds(const std::function<std::string()>& trial, const Odds& odds) {
    // A single outcome has to come every time, so 20 trials are enough. For real odds, 2000 trials
    // keep the standard deviation near 1.1 points at worst, well inside the tolerance of 4.
    const int trials = odds.size() == 1 ? 20 : 2000;
    Odds counts;
    for (int i = 0; i < trials; ++i)
        ++counts[trial()];
    for (const auto& [outcome, count] : counts)
        EXPECT_TRUE(odds.contains(outcome)) << outcome << " came " << count << " times";
    // An outcome that never came is counted as 0 here, while the loop above catches those not
    // listed, however rare.
    for (const auto& [outcome, percent] : odds)
        EXPECT_NEAR(100.0 * counts[outcome] / trials, percent, 4) << outcome;
}
