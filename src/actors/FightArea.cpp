/*
 * Reads both edges from the stage manager anew on each call.
 */
#include "actors/FightArea.h"

#include "battle/stages/StageManager.h"

FightArea FightArea::current() {
    return {stages().fightAreaLeft, stages().fightAreaRight};
}
