/*
 * Declares a Shooter with skeleton effects of its own. Bullets, their starting points and their
 * update each frame come from Shooter, while setCurrentAttack() and checkTargetHit() are
 * overridden here to add to what Player does with them.
 */
#pragma once

#include "actors/FightExtras.h"
#include "actors/SkeletonComponent.h"
#include "actors/player/Shooter.h"

// Hits with bolts, her own attack box or summoned effects, depending on the attack under way.
class Mage : public Shooter {
public:
    static constexpr const char *kLightningFigure = "mage-skill-3", *kWaveFigure = "mage-skill-4",
                                *kGhostHandFigure = "mage-special", *kBoltPicture = "mage-bullet";
    // Static, so the names of the figures and the picture her attacks use can be read without a
    // Mage at hand.
    static inline const FightExtras kFightExtras{.figures = {kLightningFigure, kWaveFigure, kGhostHandFigure},
                                                 .pictures = {kBoltPicture}};

    Mage() : Shooter(PlayerType::Mage) {}

    void checkTargetHit(Character* target) override;
    void setCurrentAttack(PlayerAttackType type) override;

private:
    void loadConfigs(const engine::ValueDict& map) override;
    void addFan(int count, float height);
    void addBullet(float angle, float height);
    void callLightning();
    void addLightning(float offset, float delay);
    void addWaves();
    void callGhostHands();
    void addGhostHand(float offset, float delay);

    SkeletonComponent effects{*this};
    float specialAttackDelta = 0; // seconds between ghost hands
};
