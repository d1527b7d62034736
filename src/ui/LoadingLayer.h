#pragma once

#include "ui/BaseLayer.h"

enum class LoadingType { Menu, Game };

// Empties the picture caches, loads the pictures and sounds of the menus or of the coming battle, then calls back once.
class LoadingLayer : public BaseLayer {
public:
    enum class Phase { Idle, LoadImages, LoadSounds, Finish };

    static engine::Ref<LoadingLayer> create(LoadingType type, std::function<void()> onDone);

    LoadingLayer(LoadingType type, std::function<void()> onDone) : type_(type), onDone_(std::move(onDone)) {}
    bool init() override;
    void update(float dt) override;

    const char* getSceneName() const override { return "Loading"; }
    bool isPopup() const override { return false; }
    bool isBannerEnabled() const override { return true; }

    float progress = 0;

private:
    void listImages();
    void loadImages();
    void finishImages();
    void loadSounds();

    LoadingType type_;
    std::function<void()> onDone_;
    Phase phase_ = Phase::LoadImages;
    std::vector<std::string> images_;
    std::vector<std::string> figures_; // read once their pictures are in
    size_t imagesLoaded_ = 0;
    bool hasSeenAFrameEnd_ = false;
};
