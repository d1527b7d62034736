#pragma once

namespace engine {

// For nodes to listen to: the application has come back from the background.
constexpr const char* kForegroundEvent = "applicationForeground";

struct SurfaceAttributes {
    int redBits, greenBits, blueBits, alphaBits, depthBits, stencilBits, samples;
};

// What a game hands to its host (the desktop shell or the playtest tool).
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

// The game library exports this under kStartHookName, and keeps owning the application it returns.
using StartHook = Application* (*)();
constexpr const char* kStartHookName = "quillmoorStart";

} // namespace engine
