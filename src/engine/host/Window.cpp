/*
 * Opens the SDL window with its OpenGL ES 3 context and turns failures into messages for the
 * player. The order matters: Video sets the hints and starts SDL's video system, the surface
 * attributes are requested, and only then are the window and context made. Video is the first
 * member, so it is torn down last, after the context and the window. Event handling is apart from
 * this, in pollEvents().
 */
#include "engine/host/Window.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/Pixels.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180;
constexpr const char* kNoDriver = "Cannot start OpenGL ES 3; is a graphics driver installed?";

// Without a driver, X11 ends the process from inside the call that makes the context.
bool isStartingDriver = false;

// Runs at every normal exit, but speaks only if the exit came while the context was being made.
void explainExit() {
    if (isStartingDriver)
        logError(kNoDriver);
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Left to choose, SDL settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is a deliberate choice and is let through.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// SDL reads these attributes when it creates the window and context, so later changes would not
// reach them.
void requestSurface(const SurfaceAttributes& surface) {
    const std::pair<SDL_GLattr, int> attributes[]{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, surface.redBits},
        {SDL_GL_GREEN_SIZE, surface.greenBits},
        {SDL_GL_BLUE_SIZE, surface.blueBits},
        {SDL_GL_ALPHA_SIZE, surface.alphaBits},
        {SDL_GL_DEPTH_SIZE, surface.depthBits},
        {SDL_GL_STENCIL_SIZE, surface.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, surface.samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

} // namespace

Window::Video::Video(bool isHidden) {
    // Override priority is needed to win over SDL_VIDEODRIVER in the environment.
    if (isHidden)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls a hidden window, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHidden ? "1" : "0");
    // Otherwise SDL would repeat each touch as a mouse event, and a tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window count as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Cannot open a display");
    if (!isHidden && fellBackToNoDisplay()) {
        // The destructor does not run when a constructor throws, so the video system is shut down
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a display: neither X11 nor Wayland answers");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.isHidden), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    requestSurface(options.surface);
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    std::atexit(explainExit);
    isStartingDriver = true;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    isStartingDriver = false;
    // A failed window leaves the context null as well, so this one test covers both.
    if (!context_)
        fail(kNoDriver);
    if (options.isHidden)
        return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    // Swaps wait for the display's refresh; a hidden window has returned before this.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // or an input method would swallow the letter keys
}

Window::~Window() = default;

// Counts real pixels, which on a high-density display outnumber the units of the window's size.
Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setIcon(const Pixels& icon) {
    // SDL wants colours not multiplied by alpha, so the copy is divided back: 64 at alpha 128
    // becomes 64 * 255 / 128 = 127. Fully transparent pixels are skipped, which avoids dividing by
    // zero. The surface below only borrows these bytes, so the copy must outlive it.
    Pixels straight = icon;
    for (size_t i = 0; i < straight.bytes.size(); i += Pixels::kChannels)
        for (int c = 0, alpha = straight.bytes[i + Pixels::kAlpha]; alpha > 0 && c < Pixels::kAlpha; ++c)
            straight.bytes[i + c] = static_cast<uint8_t>(straight.bytes[i + c] * 255 / alpha);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.bytes.data(), icon.width, icon.height, 32,
                                           icon.width * Pixels::kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace engine
