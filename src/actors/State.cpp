/*
 * Carries a state from its start through its animation to its end, and sifts hits before the state
 * sees them.
 */
#include "actors/State.h"

#include "actors/Character.h"

void CharacterBaseState::enter(Character& character) {
    start(character);
    // A looping animation gets no callback, so end is not called from here and the state must
    // leave from its own update.
    if (isLoop())
        return character.setAnimation(getAnim(), true);
    character.setAnimation(getAnim(), false, [this, &character] {
        // A later state whose animation is missing has left this one playing.
        if (character.currentState == this)
            end(character);
    });
}

bool CharacterBaseState::onMessage(Character& character, const Message& message) {
    if (message.type != MessageType::Hit || character.isNoHit || character.isSpecialAttacking())
        return false;
    const HitData& hit = *static_cast<const HitData*>(message.data);
    return character.isNewAttacker(hit.attacker, hit.attackId, hit.hitIndex) && takeHit(character, hit);
}
