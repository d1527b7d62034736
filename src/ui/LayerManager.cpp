/*
 * Keeps the order of the screens in stack_ and mirrors each change in the scene, which owns them.
 * New layers pass accepts() and end in addOnTop(), which reports the change to the tutorial and to
 * the app services; popLayer() reports for itself. A timer on the scene matches the banner to the
 * top screen every frame.
 */
#include "ui/LayerManager.h"

#include "services/AppUtils.h"
#include "ui/TutorialManager.h"

using namespace engine;

namespace {

LayerManager instance;

constexpr const char* kBannerTimer = "updateBanner";

} // namespace

void LayerManager::setScene(Node* scene) {
    if (scene == scene_.get())
        return;
    if (scene_)
        scene_->cancel(kBannerTimer);
    scene_ = scene;
    // The pointers are only dropped here; their layers belong to the old scene.
    stack_.clear();
    scene->everyFrame(kBannerTimer, [this](float) { updateBanner(); });
}

void LayerManager::updateBanner() const {
    if (const BaseLayer* top = getTopLayer())
        top->isBannerEnabled() ? AppUtils::showAd(AdType::Banner) : AppUtils::hideAd(AdType::Banner);
}

bool LayerManager::accepts(const Ref<BaseLayer>& layer) const {
    // This compares objects, so two screens of the same name may both be on the stack.
    return layer && std::ranges::count(stack_, layer.get()) == 0;
}

void LayerManager::removeTop() {
    BaseLayer* top = stack_.back();
    stack_.pop_back();
    top->removeFromParent();
}

void LayerManager::addOnTop(const Ref<BaseLayer>& layer) {
    stack_.push_back(layer.get());
    scene_->add(layer);
    reportChange();
}

void LayerManager::reportChange() const {
    if (stack_.empty())
        return;
    tutorial().showIfPresent();
    AppUtils::setCurrentScreen(stack_.back()->getSceneName());
}

void LayerManager::setLayer(const Ref<BaseLayer>& layer) {
    if (!accepts(layer))
        return;
    while (!stack_.empty())
        removeTop();
    addOnTop(layer);
}

void LayerManager::pushLayer(const Ref<BaseLayer>& layer, bool exitPrevious) {
    if (!accepts(layer))
        return;
    // The covered screen stops but stays in the stack and the scene, ready for popLayer() to enter
    // it again.
    if (exitPrevious && !stack_.empty())
        stack_.back()->exit();
    addOnTop(layer);
}

void LayerManager::popLayer() {
    if (stack_.empty())
        return;
    removeTop();
    // A screen that was covered with exitPrevious false is still running and must not be entered
    // twice.
    if (!stack_.empty() && !stack_.back()->isRunning())
        stack_.back()->enter();
    reportChange();
}

void LayerManager::replaceLayer(const Ref<BaseLayer>& layer) {
    if (!accepts(layer))
        return;
    if (!stack_.empty())
        removeTop();
    addOnTop(layer);
}

BaseLayer* LayerManager::getLayerByName(std::string_view name) const {
    const auto found = std::ranges::find(stack_, name, &BaseLayer::getSceneName);
    return found == stack_.end() ? nullptr : *found;
}
