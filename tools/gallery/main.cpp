/*
 * Runs the gallery as a program of its own. main gives the shell a callback that returns the one
 * application object, which lives on main's stack until the shell returns. launch adds the search
 * path and sets the design resolution before it makes the scene, and the loop stops while the
 * program is in the background.
 */
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "gallery/Gallery.h"
#include "shell/Shell.h"

namespace {

class GalleryApplication : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    bool launch() override {
        engine::files::addSearchPath("anims");
        engine::runtime().view().setDesignResolution({1280, 720}, engine::ResolutionPolicy::Letterbox);
        engine::runtime().runScene(engine::make<Gallery>());
        return true;
    }
    void enterBackground() override { engine::runtime().stopLoop(); }
    void enterForeground() override { engine::runtime().startLoop(); }
};

} // namespace

int main(int argc, char** argv) {
    GalleryApplication application;
    return shell::run(
        {"gallery", "One screen with every kind of node and every script, for looking at the engine in a real window."},
        argc, argv, [&]() -> engine::Application& { return application; });
}
