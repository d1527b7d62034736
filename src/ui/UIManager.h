#pragma once

#include "engine/core/View.h"
#include "ui/UIElement.h"

struct UIScene {
    std::string name, plistName;
    engine::ResolutionPolicy policy;
    std::vector<std::unique_ptr<UIElement>> elements;
};

// The descriptions of all screens, from which it builds their widgets.
class UIManager {
public:
    static UIManager* getInstance();

    void load();
    // Builds nothing for an unknown scene. It may change the view's resolution policy to the scene's.
    void loadScene(std::string_view sceneName, engine::Node* parent) const;

private:
    std::vector<UIScene> scenes_;
};
