#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Pixels;
enum class Key;

struct WindowOptions {
    std::string title;
    Size size{1280, 720};
    bool isHidden = false; // draws off screen, and needs no display
    bool isFullscreen = false;
    SurfaceAttributes surface{8, 8, 8, 8, 24, 8, 0};
};

// The one window and its OpenGL ES context.
class Window {
public:
    // Throws a std::runtime_error, worded for the player, without a display or a usable driver.
    explicit Window(const WindowOptions& options);
    ~Window();

    Size pixelSize() const;
    void setIcon(const Pixels& icon);
    void present();

    // Hands mouse, touch and keys to the runtime's input, and follows the window's own state.
    void pollEvents();
    bool isMinimised() const { return isMinimised_; }
    // By its close button, SIGTERM or SIGINT.
    bool isCloseRequested() const { return isCloseRequested_; }

private:
    struct Video {
        explicit Video(bool isHidden);
        ~Video();
    };

    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    Vec2 toDesign(Vec2 shareOfWindow) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Vec2 mouse_; // in design points
    bool isMouseDown_ = false;
    bool isMinimised_ = false;
    bool isCloseRequested_ = false;
};

} // namespace engine
