/*
 * Turns a Destination into a layer and hands it to the layer manager, either at once or through a
 * loading layer that is given show() as its callback.
 */
#include "app/Navigation.h"

#include "battle/SelectStageLayer.h"
#include "battle/screen/GameLayer.h"
#include "meta/characters/SelectCharacterLayer.h"
#include "meta/hub/CommonLayer.h"
#include "ui/LayerManager.h"
#include "ui/LoadingLayer.h"

engine::Ref<BaseLayer> Navigation::makeScreen(Destination destination) {
    switch (destination) {
    case Destination::Hub: return CommonLayer::create(CommonLayerTab::Main);
    case Destination::Characters: return engine::make<SelectCharacterLayer>();
    case Destination::StageMap: return SelectStageLayer::create();
    case Destination::Battle: return engine::make<GameLayer>();
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

void Navigation::show(Destination destination) {
    layers().setLayer(makeScreen(destination));
}

void Navigation::loadAndShow(Destination destination) {
    const LoadingType side = destination == Destination::Battle ? LoadingType::Game : LoadingType::Menu;
    // The screen is made inside the callback, not here, and the destination is captured by value
    // so that it outlives this call.
    layers().setLayer(LoadingLayer::create(side, [destination] { show(destination); }));
}
