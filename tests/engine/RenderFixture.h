/*
 * Gives tests a runtime with an empty scene, a temporary asset folder and a way to look at the
 * drawn pixels. A test adds nodes with show(), calls shoot() to draw a frame into shot_, and reads
 * colours with at(), mostly through the Resembles matcher. Window and renderer are made by the
 * first shoot(), so a test that never draws needs neither.
 */
#pragma once

#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {

// A runtime, an empty asset folder, and an offscreen window from the first shoot() on.
class RenderFixture : public testing::Test {
protected:
    static constexpr Size kScreen{400, 300};
    static constexpr Color kBlue{0, 0, 255};

    RenderFixture() {
        // mkdtemp() replaces the six X in place, so folder_ holds the real, unique name
        // afterwards.
        folder_ = std::filesystem::temp_directory_path() / "quillmoor-render-XXXXXX";
        files::setAssetRoot(mkdtemp(folder_.data()));
        runtime_.view().setFrameSize(kScreen);
        runtime_.view().setDesignResolution(kScreen, ResolutionPolicy::Letterbox);
        runtime_.runScene(make<Node>());
    }
    ~RenderFixture() override { std::filesystem::remove_all(folder_); }

    template <class T, class... Args>
    T* show(Vec2 position, Args&&... args) {
        // The scene owns the node and the caller gets a plain pointer. With the bottom-left
        // anchor, position is where the lower left corner lands.
        T* node = runtime_.scene()->add(make<T>(std::forward<Args>(args)...));
        node->setAnchor(anchor::kBottomLeft);
        node->setPosition(position);
        return node;
    }

    void shoot(Size windowSize = kScreen) {
        // The size counts only when the window is opened, and later calls ignore it. A test may
        // reset renderer_ alone and get a new one on the same window.
        if (!window_)
            window_.emplace(WindowOptions{.size = windowSize, .isHidden = true});
        if (!renderer_)
            renderer_.emplace(*window_);
        shot_ = renderer_->capture();
    }

    // Of the last shot, from its bottom-left corner.
    Color at(int x, int y) const {
        // Rows are stored from the top. In a shot 300 high, y = 0 reads row 299.
        const uint8_t* pixel = shot_.at(x, shot_.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    static Pixels painted(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color color = colorAt(x, y);
                std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, pixels.at(x, y));
            }
        return pixels;
    }

    static SpriteFrame picture(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
        // The function is captured by value because the texture keeps it and may call it after
        // picture() has returned.
        return wholeTexture(std::make_shared<Texture>(Size{static_cast<float>(width), static_cast<float>(height)}, 1,
                                                      [=] { return painted(width, height, colorAt); }));
    }
    static SpriteFrame square(int side, Color color) {
        return picture(side, side, [=](int, int) { return color; });
    }

    std::string pathOf(const std::string& name) const { return folder_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const { std::ofstream(pathOf(name)) << content; }

    std::string folder_;
    // Members are destroyed from the last to the first, so the renderer goes before the window it
    // was made from, and both go before the runtime.
    Runtime runtime_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    Pixels shot_;
};

// Allows 3 steps of difference per channel for rounding and ignores alpha. The plus signs turn the
// bytes into ints, which print as numbers and not as characters.
MATCHER_P(Resembles, wanted, "") {
    *result_listener << +arg.r << "," << +arg.g << "," << +arg.b;
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

} // namespace engine
