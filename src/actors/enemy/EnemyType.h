/*
 * Numbers the enemy kinds from 0, with the bosses last so that isBossKind needs one comparison; a
 * common kind added after Harpy would count as a boss.
 */
#pragma once

// Indexes "configs/enemies.plist" and the "enemy-stats" table.
enum class EnemyType {
    SkeletonMelee,
    Value1,
    Value2,
    BoneCrawler,
    Ghost,
    Demon,
    Rat,
    Bee,
    Lich,
    Fiend,
    BoneDragon,
    SkeletonBoom,
    Berserk,
    Beetle,
    SkeletonHorse,
    SkeletonHorse1,
    Lamia,
    Worm,
    HarpyMinion,
    Wolf,
    FireStorm,
    DemonFace,
    Butterfly,
    Harpy,
    Fenrir,
    Necromancer,
    SpiderQueen,
    GiantDemon
};
constexpr int kEnemyTypeCount = 28;

constexpr bool isBossKind(EnemyType type) {
    return type >= EnemyType::Harpy;
}
