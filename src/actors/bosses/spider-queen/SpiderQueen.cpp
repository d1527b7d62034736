/*
 * Carries out the attacks whose effects outlast a single blow: spikes, buffs and the web. Spikes
 * are set on timers when their attack starts, and the hit check then goes to their component
 * instead of her body. Slow and burn follow only from hits that cost health. The web runs through
 * a chain: cast, wait, vanish, strike, drop. The optional web member marks that whole span, and
 * the frozen and unfrozen events must stay paired across it.
 */
#include "actors/bosses/spider-queen/SpiderQueen.h"

#include "actors/player/Player.h"
#include "data/SkeletonManager.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

using Attack = SpiderQueenAttackType;

// Kept in the order of SpiderQueenAttackType, as the entries name no kind themselves.
constexpr std::array kAttacks{
    BossAttack{"attackNear", "attack_near", "spdq01.mp3"},
    BossAttack{"attackNear1", "attack_near1", "spdq02.mp3"},
    BossAttack{"attackNear2", "attack_near2", "spdq03.mp3"},
    BossAttack{"attackFar", "attack_far", "spdq04.mp3"},
    BossAttack{"attackSpecial1", "attack_special1", "spdq05.mp3"}, // the web
    BossAttack{"attackSpecial2", "attack_special2", "spdq06.mp3"}, // follows a fall
    BossAttack{"attackSpecial3", "attack_special3", "spdq07.mp3"}, // spikes that slow
    BossAttack{"attackSpecial4", "attack_special4", "spdq08.mp3"}, // burns
};

// Time until the strands begin to vanish; the hero stays held through the vanishing clip as well.
constexpr float kWebSeconds = 2;

} // namespace

SpiderQueen::SpiderQueen() : Boss(kAttacks, CommonRecords::Discard) {
    // If she is removed with a web still up, this sends the unfreeze that would otherwise never
    // come.
    whenRemoved([this] { dropWeb(); });
}

void SpiderQueen::setAttack(int kind) {
    Boss::setAttack(kind);
    if (kind != Attack::AttackSpecial3)
        return;
    // The spikes run outwards from her, each 200 further and 0.2 seconds later than the last.
    addSpike(1, 300, 0.5f);
    addSpike(2, 500, 0.7f);
    addSpike(3, 700, 0.9f);
}

void SpiderQueen::addSpike(int index, float offset, float delay) {
    // The side is fixed here: facing left, an offset of 300 becomes -300, and turning before the
    // timer fires does not change it. The attack kind is read only when it fires.
    after("addSkeleton_" + std::to_string(index), delay, [this, index, ahead = offset * facing()] {
        component.addSkeleton(world(), kSpikeFigure, "animate", {ahead, 0}, currentAttack, index, true);
    });
}

void SpiderQueen::checkTargetHit(Character* target) {
    if (isPerforming(Attack::AttackSpecial1))
        return castWeb(target);
    // The hit checks return nothing, so the loss of health shows whether a blow told. One that
    // costs no health brings no buff.
    const int hpBefore = target->hp;
    if (isPerforming(Attack::AttackSpecial3))
        component.checkTargetHit(target);
    else
        Character::checkTargetHit(target);

    if (target->hp < hpBefore && isPerforming(Attack::AttackSpecial3))
        afflict(target, PlayerBuff::Slow, slowGiven);
    if (target->hp < hpBefore && isPerforming(Attack::AttackSpecial4))
        afflict(target, PlayerBuff::Burn, burnGiven);
}

void SpiderQueen::afflict(Character* target, PlayerBuff buff, bool& isGiven) {
    auto* player = dynamic_cast<Player*>(target);
    if (!player || isGiven)
        return;
    // Raised before the buff is given, so that the callback lowers it last, however soon it runs.
    // The reference must be to one of her own members, since the callback keeps it and relies on
    // the weak pointer to know that it still exists.
    isGiven = true;
    player->setBuff(buff, [queen = Weak<SpiderQueen>(this), &isGiven] {
        if (queen)
            isGiven = false;
    });
}

void SpiderQueen::castWeb(Character* target) {
    // Nothing happens while another web is up, without an attack box of some width, or when the
    // target is out of range.
    if (web || attackBox.width <= 0 || !target->parent() || !getAttackRange().intersects(target->getBodyBox()))
        return;
    // If no figure can be made, the web still holds its victim, only without strands to show.
    Skeleton* strands = target->parent()->add(SkeletonManager::getInstance()->newSkeleton(kWebFigure, 0), target->z());
    if (strands) {
        strands->setPosition(target->position());
        strands->play("appear", false);
    }
    // Whoever the web holds, the battle locks the hero's controls until it lets go.
    web = Web{strands, target};
    runtime().emit(events::kPlayerFrozen);
    after("removeSpider", kWebSeconds, [this] { removeSpider(); });
}

// Called from castWeb's timer; web must be set. The release is posted and not run inside the
// clip's callback, because it removes the very skeleton that is playing the clip.
void SpiderQueen::removeSpider() {
    const auto onWebDisappeared = [queen = Weak<SpiderQueen>(this)] {
        if (queen)
            post(*queen.get(), [queen] { queen->releaseFrozenPlayer(); });
    };
    // With the skeleton gone, or a clip that will not play, no callback would come, so the release
    // is started by hand. Otherwise the hero would stay locked.
    if (!web->skeleton || !web->skeleton->play("disappear", false, onWebDisappeared))
        onWebDisappeared();
}

// The web strikes as it lets go, and that ends whatever attack she is making by then.
void SpiderQueen::releaseFrozenPlayer() {
    // She may have gone on to another attack since the cast, so the web's kind is set again for
    // the strike.
    Character::setCurrentAttack(Attack::AttackSpecial1, true);
    sendHit(web->victim.get(), Attack::AttackSpecial1, 1);
    Character::setCurrentAttack(kNoAttack, true);
    // Comes last, because it clears the victim that the strike needs.
    dropWeb();
}

// Does nothing without a web, so a removal after a normal release does not send a second unfreeze.
void SpiderQueen::dropWeb() {
    if (!web)
        return;
    if (web->skeleton)
        web->skeleton->removeFromParent();
    runtime().emit(events::kPlayerUnfrozen);
    web.reset();
}
