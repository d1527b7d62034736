/*
 * Declares the application's callbacks for launch and for going to and from the background, with
 * the surface format it asks for.
 */
#pragma once

#include "engine/core/Application.h"

class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

// The library's one entry point; see engine::StartHook.
extern "C" engine::Application* quillmoorStart();
