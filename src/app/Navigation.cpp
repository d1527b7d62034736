#include "app/Navigation.h"

#include "ui/LayerManager.h"
#include "ui/LoadingLayer.h"

namespace {

engine::Ref<BaseLayer> makeScreen(Destination /*destination*/) {
    return nullptr;
}

} // namespace

void Navigation::show(Destination destination) {
    layers().setLayer(makeScreen(destination));
}

void Navigation::loadAndShow(Destination destination) {
    const LoadingType side = destination == Destination::Battle ? LoadingType::Game : LoadingType::Menu;
    layers().setLayer(LoadingLayer::create(side, [destination] { show(destination); }));
}
