#pragma once

#include "engine/render/ColorLayer.h"
#include "ui/BaseButton.h"
#include "ui/Style.h"

// A screen or popup: the widgets of its scene description, a back button and the Back key.
class BaseLayer : public engine::ColorLayer {
public:
    bool init() override;

    // Also its node name, the name of its description and its analytics name.
    virtual const char* getSceneName() const = 0;
    virtual bool isPopup() const = 0;
    virtual bool isBannerEnabled() const { return false; }
    // A new screen to go back to; null to close this one.
    virtual engine::Ref<BaseLayer> getBackLayer() const { return nullptr; }
    // True when the key was handled.
    virtual bool onBackPressed();

protected:
    template <class T = engine::Widget>
    T* widget(std::string_view name) const {
        return widgetIn<T>(*this, name);
    }
    engine::Label* label(std::string_view name) const { return widget<engine::Label>(name); }
    // Releasing Back goes back, unless a tutorial prompt waits. True when the key was handled.
    bool handleBackKey(const engine::KeyEvent& event);

    engine::Widget* backButton = nullptr;

private:
    void goBack() const;
};
