/*
 * Decides when the spider queen walks, strikes or turns a hit into a counter. Distance and mana
 * pick the pending attack, or send her walking until a target comes within useful reach. A
 * successful dodge puts her into a fall, and the end of that fall starts AttackSpecial2 directly,
 * without a new decision.
 */
#include "actors/bosses/BossStates.h"
#include "actors/bosses/spider-queen/SpiderQueen.h"
#include "services/Utils.h"

namespace {

using Attack = SpiderQueenAttackType;

constexpr int kFarAttackMana = 5, kSpecialMana = 15;

using SpiderQueenAppear = BossAppear<"nec09.mp3">;
using SpiderQueenDie = BossDie<"spdq11.mp3">;

struct SpiderQueenMove : Looping<SpiderQueenMove, FacingBossState<SpiderQueen>, "move"> {
    void onUpdate(SpiderQueen& queen, float dt) override {
        queen.move(dt);
        const Enemy::Distance distance = queen.getTargetDistance();
        // A far target stops her only if she has the 5 mana that decide() asks for at that range;
        // with 3 she walks on. Any closer target stops her, and with none in reach she keeps
        // walking.
        if (distance == Enemy::Distance::Far ? queen.mana >= kFarAttackMana : distance != Enemy::Distance::None)
            enterBossIdle(queen);
    }
};

// stateTime runs on from the state before, so a late fall does not slide.
struct SpiderQueenFall : OneShot<SpiderQueenFall, BossState<SpiderQueen, "spdq10.mp3">, "fall"> {
    void onUpdate(SpiderQueen& queen, float dt) override { queen.slideInFall(dt); }
    void onEnd(SpiderQueen& queen) override { queen.startAttack(Attack::AttackSpecial2); }
};

} // namespace

State<Character>* SpiderQueen::getFirstState() const {
    return SpiderQueenAppear::getInstance();
}

// Far away, 5 to 14 mana gives AttackFar, and from 15 it is an even choice between AttackSpecial4
// and AttackSpecial3. Near, 15 mana gives the web; below that the rolls come to 20% AttackNear1,
// 40% AttackNear2 and 40% AttackNear.
void SpiderQueen::decide() {
    const Distance distance = getTargetDistance();
    if (distance == Distance::Far && mana >= kFarAttackMana)
        pendingAttack = mana < kSpecialMana        ? Attack::AttackFar
                        : Utils::isPercentRate(50) ? Attack::AttackSpecial4
                                                   : Attack::AttackSpecial3;
    else if (distance == Distance::Near)
        pendingAttack = mana >= kSpecialMana       ? Attack::AttackSpecial1
                        : Utils::isPercentRate(20) ? Attack::AttackNear1
                        : Utils::isPercentRate(50) ? Attack::AttackNear2
                                                   : Attack::AttackNear;
    else
        changeState<SpiderQueenMove>();
}

bool SpiderQueen::isUntouchable() const {
    return isIn<SpiderQueenAppear, SpiderQueenFall, SpiderQueenDie>();
}

// Succeeds about 15 times in 100, and has then already put her into the fall. On false nothing has
// changed.
bool SpiderQueen::dodge(const Character* attacker) {
    if (!Utils::isPercentRate(15))
        return false;
    reactTo<SpiderQueenFall>(attacker);
    return true;
}

void SpiderQueen::onKilled(const Character* attacker) {
    reactTo<SpiderQueenDie>(attacker);
}
