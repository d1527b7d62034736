/*
 * Runs a game in a window, from the command line to the exit status. Once the options are parsed,
 * play builds the runtime, the application, the window, the renderer and the audio in that order,
 * launches the application and enters the frame loop. Each turn of the loop waits for its time,
 * polls the window, steps the runtime and draws, until a quit or a close is requested. A standard
 * exception on the way is logged and becomes a failure status.
 */
#include "shell/Shell.h"

#include "engine/audio/Audio.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/text/TextLayout.h"
#include "shell/FramePacer.h"
#include "shell/Options.h"

#include <random>

namespace shell {

namespace {

constexpr const char* kTitle = "Quillmoor";
constexpr const char* kIconFile = "images/app-icon.png";
constexpr float kBackgroundInterval = 0.1f;

void showIcon(engine::Window& window) {
    // A missing or empty icon is passed over, since the game can run without one.
    if (const std::string path = engine::files::resolve(kIconFile); !path.empty())
        if (const engine::Pixels icon = engine::png::read(path); !icon.isEmpty())
            window.setIcon(icon);
}

void runFrames(engine::Application& application, engine::Window& window, engine::Renderer& renderer) {
    engine::Runtime& runtime = engine::runtime();
    FramePacer pacer;
    bool isInBackground = false;
    while (!runtime.isQuitRequested() && !window.isCloseRequested()) {
        const float dt = pacer.awaitFrame(isInBackground ? kBackgroundInterval : runtime.frameInterval());
        window.pollEvents();
        // Tells the application only when the state changes, not on every frame.
        if (window.isMinimised() != isInBackground) {
            isInBackground = window.isMinimised();
            isInBackground ? application.enterBackground() : application.enterForeground();
        }
        runtime.step(dt);
        // A minimised window gets no drawing, though the runtime is still stepped, at the slower
        // background interval.
        if (!isInBackground) {
            renderer.draw();
            window.present();
        }
        runtime.endFrame();
    }
}

void play(const Options& options, const std::function<engine::Application&()>& start) {
    engine::prepareFonts();
    engine::random::seed(std::random_device()());
    // Done before start is called, so that the application already finds the chosen folder in
    // place.
    if (!options.dataDirectory.empty())
        engine::files::setWritableDirectory(options.dataDirectory);

    // The scene goes with the runtime, at the end of this function; the application and its managers go at exit.
    engine::Runtime runtime;
    engine::Application& application = start();
    // Needs the application first, because that decides the attributes of the surface.
    engine::Window window({.title = kTitle,
                           .size = options.size,
                           .isFullscreen = options.isFullscreen,
                           .surface = application.surfaceAttributes()});
    showIcon(window);
    runtime.input().setDeveloperKeys(options.hasDeveloperKeys);
    runtime.view().setFrameSize(window.pixelSize());
    runtime.view().setSurfaceSize(window.pixelSize());
    // Declared after the window it draws to, so that it is destroyed before it.
    engine::Renderer renderer(window);
    engine::audio::open();

    if (!application.launch())
        throw std::runtime_error("The game could not start");
    runFrames(application, window, renderer);
}

} // namespace

int run(const About& about, int argc, const char* const* argv, const std::function<engine::Application&()>& start) {
    // Help and wrong arguments end here, before a window or the audio is opened.
    const auto parsed = parseOptions(about, argc, argv);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    int status = EXIT_SUCCESS;
    try {
        play(std::get<Options>(parsed), start);
    } catch (const std::exception& error) {
        engine::logError(error.what());
        status = EXIT_FAILURE;
    }
    // Reached after success and failure alike, when play has already destroyed its window,
    // renderer and runtime.
    engine::audio::shutDown();
    return status;
}

} // namespace shell
