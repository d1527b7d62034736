#pragma once

#include "engine/scene/Handles.h"

class BaseLayer;

enum class Destination { Hub, Characters, StageMap, Battle };

// The ways between the full screens, so that none of them needs to know another.
class Navigation {
public:
    static engine::Ref<BaseLayer> makeScreen(Destination destination);
    // Makes it the only screen. Its pictures must be loaded already.
    static void show(Destination destination);
    // The same by way of the loading screen: between the menus and a battle.
    static void loadAndShow(Destination destination);
};
