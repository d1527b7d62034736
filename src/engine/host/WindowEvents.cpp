/*
 * Empties SDL's event queue and passes mouse, finger and key events to the runtime's input in
 * design points. Mouse and fingers share one path: a position becomes a share of the window, then
 * a pixel, then a design point. The left button acts as one more finger, and isMouseDown_ keeps
 * its presses and releases paired.
 */
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int kMouseFinger = 0;
constexpr SDL_FingerID kFingerNumbers = 1 << 30;

// By the key's label; by its place where the label means nothing to us, as on a Cyrillic or Thai layout.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    if (const auto labelled = keyFromName(SDL_GetKeyName(key.sym)))
        return labelled;
    // A Latin letter that names no key must not fall back to its place. On a French layout the key
    // labelled Q sits where A is on a US one, and would otherwise act as a second A.
    const bool isLatinLetter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    return isLatinLetter ? std::nullopt : keyFromName(SDL_GetScancodeName(key.scancode));
}

} // namespace

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: isCloseRequested_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: handleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        default: break;
        }
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: runtime().view().setSurfaceSize(pixelSize()); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: isMinimised_ = false; break;
    // Minimising falls through to let go of everything held, just as losing the focus does.
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button's real release may still come; with this cleared, handleMouse() ignores it.
        isMouseDown_ = false;
        runtime().input().releaseAll();
        break;
    default: break;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    if (event.key.repeat)
        return;
    if (event.key.keysym.sym == SDLK_F11 && isDown) {
        // This bit is also part of the desktop fullscreen flag, so it detects both modes.
        const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (const auto key = keyOf(event.key.keysym); key) {
        runtime().input().key(*key, isDown);
    }
}

void Window::handleMouse(const SDL_Event& event) {
    Input& input = runtime().input();
    const auto moveTo = [&](float x, float y) {
        // Mouse positions come in window units, not pixels, hence the division. With 1280 units
        // over 2560 pixels, x = 640 is a share of 0.5 and so pixel 1280. Starting from 1 avoids a
        // division by zero if SDL writes nothing.
        int width = 1, height = 1;
        SDL_GetWindowSize(window_.get(), &width, &height);
        mouse_ = toDesign({x / width, y / height});
    };
    if (event.type == SDL_MOUSEWHEEL) {
        // A purely sideways scroll counts as well, with its sign turned round. The event is placed
        // at the last known mouse position.
        input.wheel(mouse_, event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
    } else if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        if (isMouseDown_)
            input.touch({TouchPhase::Moved, kMouseFinger, mouse_});
    } else if (event.button.button == SDL_BUTTON_LEFT && isMouseDown_ != (event.type == SDL_MOUSEBUTTONDOWN)) {
        // Reached only when the button's state really changes, so a repeated press or an unmatched
        // release is dropped.
        moveTo(event.button.x, event.button.y);
        isMouseDown_ = !isMouseDown_;
        input.touch({isMouseDown_ ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger, mouse_});
    }
}

void Window::handleFinger(const SDL_Event& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The mask keeps the number within an int, and adding 1 keeps it clear of the mouse: finger 0
    // becomes 1, finger 5 becomes 6.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & (kFingerNumbers - 1));
    runtime().input().touch({phase, finger, toDesign({event.tfinger.x, event.tfinger.y})});
}

Vec2 Window::toDesign(Vec2 shareOfWindow) const {
    const Size pixels = pixelSize();
    return runtime().view().toDesign({shareOfWindow.x * pixels.width, shareOfWindow.y * pixels.height});
}

} // namespace engine
