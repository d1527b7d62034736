#pragma once

#include "app/Singleton.h"
#include "ui/BaseLayer.h"

// The stack of screens in the game's one scene. A null screen, or one that is on the stack already, changes nothing.
class LayerManager : public Singleton<LayerManager> {
public:
    LayerManager() : Singleton(this) {}

    void setScene(engine::Node* scene);

    // Replaces the whole stack.
    void setLayer(const engine::Ref<BaseLayer>& layer);
    // The covered screen stands still until this one is popped.
    void pushLayer(const engine::Ref<BaseLayer>& layer, bool exitPrevious = true);
    void popLayer();
    void replaceLayer(const engine::Ref<BaseLayer>& layer);

    BaseLayer* getTopLayer() const { return stack_.empty() ? nullptr : stack_.back(); }
    BaseLayer* getLayerByName(std::string_view name) const;
    const std::vector<BaseLayer*>& stack() const { return stack_; } // bottom first

    // Shows or hides the banner as the top screen asks.
    void updateBanner() const;

private:
    bool accepts(const engine::Ref<BaseLayer>& layer) const;
    void removeTop();
    void addOnTop(const engine::Ref<BaseLayer>& layer);
    void reportChange() const;

    std::vector<BaseLayer*> stack_; // the scene owns them
    engine::Weak<engine::Node> scene_;
};

inline LayerManager& layers() {
    return *LayerManager::_singleton;
}
