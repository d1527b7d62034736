#pragma once

#include "engine/scene/Node.h"

// One screen with every kind of node and every script, for looking at the engine in a real window.
class Gallery : public engine::Node {
public:
    bool init() override;

private:
    void addScripts();
    void addPictures();
    void addWidgets();
    void addBakedThings();
    // Puts the node in the next free cell, over a caption.
    template <class T>
    T* exhibit(const std::string& caption, engine::Ref<T> node);

    int exhibits_ = 0, clicks_ = 0;
};
