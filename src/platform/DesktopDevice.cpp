/*
 * Answers the device calls on a desktop: the language comes from the locale environment variables,
 * the screen saver is switched through SDL, and an alert becomes a coloured strip on the runtime's
 * overlay.
 */
#include "platform/DesktopDevice.h"

#include "engine/core/Runtime.h"
#include "engine/render/ColorLayer.h"
#include "engine/widgets/Label.h"

#include <SDL.h>

namespace platform {

using namespace engine;

std::string DesktopDevice::languageCode() const {
    // The first variable that is set and not empty decides: LANGUAGE=ja beats LANG=en_US and gives
    // "jp".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return languageCodeOfLocale(locale);
    return "en";
}

void DesktopDevice::setKeepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// A strip across the top of the window that stays until it is tapped.
void DesktopDevice::alert(const std::string& message) {
    constexpr float kMargin = 16;
    const Size window = windowSize();
    auto* strip = runtime().overlay().add(make<ColorLayer>(Color{130, 22, 40, 240}), 1);
    auto* text = strip->add(
        make<Label>(message, TextStyle{.size = 24, .hAlign = HAlign::Center, .area = {window.width - 2 * kMargin, 0}}));
    strip->setName("alert");
    // The label is made before this because the strip takes its height from it: text 58 high gives
    // a strip of 58 + 2 * 16 = 90.
    strip->setSize({window.width, text->size().height + 2 * kMargin});
    strip->setY(window.height - strip->size().height);
    text->setPosition(strip->size().center());
    // The handler returns the hit test, so a touch elsewhere is reported as not handled.
    strip->setTouchHandler([strip](const Touch& touch) {
        const bool isOnStrip = strip->bounds().contains(touch.position);
        if (isOnStrip)
            strip->removeFromParent();
        return isOnStrip;
    });
}

} // namespace platform
