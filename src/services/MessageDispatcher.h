#pragma once

#include "services/Message.h"

class Character;

class MessageDispatcher {
public:
    static MessageDispatcher* getInstance();

    // Delivers at once, so the receiver may be in another state on return. True when its state handled the message.
    bool discharge(Character* receiver, MessageType type, void* data = nullptr) const;
};
