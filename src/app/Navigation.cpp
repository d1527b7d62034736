#include "app/Navigation.h"

#include "meta/characters/SelectCharacterLayer.h"
#include "meta/hub/CommonLayer.h"
#include "ui/LayerManager.h"
#include "ui/LoadingLayer.h"

namespace {

engine::Ref<BaseLayer> makeScreen(Destination destination) {
    switch (destination) {
    case Destination::Hub: return CommonLayer::create(CommonLayerTab::Main);
    case Destination::Characters: return engine::make<SelectCharacterLayer>();
    default: return nullptr;
    }
}

} // namespace

void Navigation::show(Destination destination) {
    layers().setLayer(makeScreen(destination));
}

void Navigation::loadAndShow(Destination destination) {
    const LoadingType side = destination == Destination::Battle ? LoadingType::Game : LoadingType::Menu;
    layers().setLayer(LoadingLayer::create(side, [destination] { show(destination); }));
}
