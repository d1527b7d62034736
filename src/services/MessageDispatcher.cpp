/*
 * Hands a message straight to the receiver's own handler; a null receiver gives false and nothing
 * is delivered.
 */
#include "services/MessageDispatcher.h"

#include "actors/Character.h"

MessageDispatcher* MessageDispatcher::getInstance() {
    static MessageDispatcher instance;
    return &instance;
}

bool MessageDispatcher::discharge(Character* receiver, MessageType type, void* data) const {
    return receiver && receiver->handleMessage({type, data});
}
