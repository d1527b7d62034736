#pragma once

#include "playtest/Session.h"

class Player;

namespace playtest {

enum class Outcome { Win, Loss, Timeout };

// Fights the battle on screen until it ends. It sees the actors, as a player does, but acts only through keys.
Outcome autoplay(Session& session, float seconds);
// How someone new to the game handles the keys.
struct NewcomerHands {
    int framesPerTurn = 0;    // how long a press to turn lasts; 0: the arrow is held until the hero faces the foe
    int framesPerAttack = 20; // the least time between two presses of attack: a thumb mashing three times a second
    float frontBand = 0;      // a foe nearer than this seems to be in front, wherever it stands
    float swingFrom = 0;      // attack is mashed from this far, or from the hero's reach if that is farther
    float walkUpToGap = 0;    // walking up stops this near the foe; 0: as soon as it is in the hero's reach

    float swingReach(const Player& hero) const;
    float walkUpTo(const Player& hero) const;
    // Turns with a press as long as `pressSeconds`, presses attack no oftener than every `paceSeconds`, takes a foe
    // close by for one in front, swings from afar while still walking up, and tries what the tutorial taught every few
    // seconds.
    static NewcomerHands clumsy(float pressSeconds, float paceSeconds);
};

// Fights it as someone new to the game does: presses what the tutorial asks for, walks up to the nearest foe, faces
// it and mashes attack. It never dodges, retreats or eats; unless clumsy, it uses no skill or special unasked.
Outcome playAsNewcomer(Session& session, float seconds, const NewcomerHands& hands);

} // namespace playtest
