/*
 * Builds the labels, buttons, lists and figures that menu screens share, and formats a few texts.
 * The builders create a node, hand it to its parent and return a plain pointer for further set-up,
 * so the parent owns the result. The more special builders call the simpler ones and then change
 * what differs.
 */
#include "meta/common/MenuWidgets.h"

#include "data/LanguageManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/render/Particles.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr float kFigureScale = 1.5f;

} // namespace

Node* addGroup(Node& parent, Vec2 position, int z) {
    Node* group = parent.add(make<Node>(), z);
    group->setPosition(position);
    return group;
}

// With the anchor on the left edge, a longer text grows to the right and its start stays put.
Label* addLeftLabel(Node& parent, std::string text, float size, Vec2 position, Color color, float maxWidth) {
    Label* label = addLabel(parent, std::move(text), size, position, color);
    label->setAnchor(anchor::kLeft);
    label->setMaxWidth(maxWidth);
    return label;
}

Label* addRightLabel(Node& parent, std::string text, float size, Vec2 position, Color color, float maxWidth) {
    Label* label = addLeftLabel(parent, std::move(text), size, position, color, maxWidth);
    // Replaces the left anchor just set, so `position` is now where the text ends.
    label->setAnchor(anchor::kRight);
    return label;
}

BaseButton* addButton(Node& parent, const std::string& frame, Vec2 position, const std::string& sound) {
    BaseButton* button = parent.add(BaseButton::create(sheetFrame(frame)));
    button->setPosition(position);
    button->clickSound = sound;
    return button;
}

BaseButton* addSizedButton(Node& parent, const std::string& frame, Size size, Vec2 position, const std::string& sound) {
    BaseButton* button = addButton(parent, frame, position, sound);
    // As a nine-patch the frame stretches in its middle parts, so the corners keep their shape at
    // the new size.
    button->setNinePatch(true);
    button->setSize(size);
    return button;
}

ListView* addList(Node& parent, ListView::Axis axis, Size size, Vec2 anchor, Vec2 position) {
    ListView* list = parent.add(make<ListView>(axis, size));
    list->setAnchor(anchor);
    list->setPosition(position);
    list->setBounce(true);
    return list;
}

Widget* addEntry(ListView& list, Size size) {
    Ref<Widget> entry = make<Widget>();
    entry->setSize(size);
    // The list takes over the reference; the caller gets a pointer that lasts as long as the entry
    // does.
    return list.addEntry(std::move(entry));
}

Skeleton* showFigure(Node& parent, const std::string& nodeName, const std::string& figure, int skin, Vec2 position,
                     int z) {
    // Removed before the new one is added, so a lookup by name cannot find the old figure. It is
    // gone even if the new one then fails to load.
    if (Node* earlier = parent.child(nodeName))
        earlier->removeFromParent();
    Skeleton* skeleton = parent.add(SkeletonManager::getInstance()->newSkeleton(figure, skin), z);
    // Callers must allow for null here, when the skeleton could not be made.
    if (!skeleton) {
        noteMissing("file", figure + ".skel");
        return nullptr;
    }
    skeleton->setScale(kFigureScale);
    skeleton->setPosition(position);
    skeleton->play("idle", true);
    return named(skeleton, nodeName);
}

void showNumber(Label* label, int number) {
    label->setText(std::to_string(number));
}

void connectStorySwitch(const Node& screen, Node* story, Node* stats) {
    Button* button = widgetIn<Button>(screen, "infoButton");
    // The handler keeps a copy of this lambda and its three pointers, so the button, story and
    // stats must live as long as the button can be clicked. `screen` is used only for the lookup.
    const auto showStory = [=](bool show) {
        // The title names what the next tap will bring, not what is on show.
        button->setTitle(tr(show ? "key_button_stats" : "key_button_info"));
        story->setVisible(show);
        stats->setVisible(!show);
    };
    // Stats come first. After that the story's own visibility is the only record of the state.
    showStory(false);
    button->onClick([=] { showStory(!story->isVisible()); });
}

std::string clockText(long long seconds) {
    // 3725 seconds give "01:02:05". Hours do not wrap at a day, and from 100 on they take more
    // than two digits.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string nameWithClass(const std::string& name, int classNumber) {
    return name + " (" + trNumbered("class_name_", classNumber) + ")";
}

void lightBackdropTorches(Node& screen) {
    Node* backdrop = screen.find<Node>("backdrop");
    if (!backdrop)
        return;
    // The flames' feet on the pillars' torches, counted from the picture's bottom-left corner. As the backdrop's
    // children they keep to the picture however the window shapes it, and stay behind every widget.
    constexpr std::array<Vec2, 3> kTorches{{{30, 535}, {640, 535}, {1250, 535}}};
    constexpr float kTorchScale = 0.26f;
    for (const Vec2 torch : kTorches) {
        Ref<Particles> flame = make<Particles>("particles/torch-flame.plist");
        // All the flames use the same file, so if one cannot be made the rest are not tried.
        if (!flame)
            return;
        flame->setPosition(torch);
        flame->setScale(kTorchScale);
        backdrop->add(std::move(flame));
    }
}
