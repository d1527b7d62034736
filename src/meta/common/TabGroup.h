#pragma once

#include "engine/widgets/Button.h"

// Buttons that each show one page of a screen. The open tab's button is disabled and lit.
class TabGroup {
public:
    // The page is hidden until its tab is selected.
    void add(engine::Button* button, engine::Node* page);
    void select(const engine::Node* page) const;

private:
    struct Tab {
        engine::Button* button;
        engine::Node *litFace, *page;
    };

    std::vector<Tab> tabs_;
};
