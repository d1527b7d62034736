/*
 * Builds the prompt as one node: a copy of the target button, a shade with a round hole over it, a
 * moving arrow, an optional text and a skip button. Everything but the skip button is placed from
 * the target's centre in world coordinates. The real button is left alone; the copy takes the tap
 * and passes it to onTap.
 */
#include "ui/TutorialPrompt.h"

#include "data/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "ui/BaseButton.h"
#include "ui/Style.h"

#include <cmath>

using namespace engine;

namespace {

constexpr Color kShade{0, 0, 0, 200};
constexpr int kHoleSegments = 1000;
constexpr float kArrowTravel = 50, kArrowSeconds = 0.5f;
constexpr float kTextSize = 30;
constexpr Size kSkipSize{180, 50};
constexpr Vec2 kSkipFromTopLeft{1150, 120};
constexpr Color kSkipColor{114, 196, 166};

// Rebuilds a button from its normal frame, title and size instead of cloning it. Children that are
// widgets are cloned at their own z, other nodes are left out, and the click listener is not
// carried over.
Ref<Widget> lookalike(const Button& target) {
    Ref<BaseButton> copy = BaseButton::create(target.normalFrame());
    copy->setNinePatch(target.isNinePatch());
    copy->setSize(target.size());
    copy->setTitle(target.title());
    copy->setTitleStyle(target.titleStyle());
    // A plain engine button has no click sound to copy.
    if (const auto* sounding = dynamic_cast<const BaseButton*>(&target))
        copy->clickSound = sounding->clickSound;
    for (const Ref<Node>& child : target.children())
        if (const auto* widget = dynamic_cast<const Widget*>(child.get()))
            copy->add(widget->clone(), widget->z());
    return copy;
}

void addArrow(Node& prompt, Vec2 position, float degrees) {
    Image* arrow = addImage(prompt, imageFile("arrow.png"), position);
    arrow->setRotation(-degrees);
    // The arrow moves along its angle and back, one second for the round trip. At 90 degrees the
    // travel is (0, 50), straight up, since y grows upwards.
    const Vec2 travel = Vec2{std::cos(radians(degrees)), std::sin(radians(degrees))} * kArrowTravel;
    arrow->run(act::forever(act::sequence(act::moveBy(kArrowSeconds, travel), act::moveBy(kArrowSeconds, -travel))));
}

void addSkipButton(Node& prompt, std::function<void()> onSkip) {
    BaseButton* skip = named(prompt.add(BaseButton::create(imageFile("blank.png"))), "skip");
    skip->setNinePatch(true);
    skip->setSize(kSkipSize);
    // The second number is measured down from the top edge: a window 720 high puts the button at y
    // = 600.
    skip->setPosition({kSkipFromTopLeft.x, windowSize().height - kSkipFromTopLeft.y});
    skip->setColor(kSkipColor);
    TextStyle style = textStyle(kTextSize);
    style.isItalic = true;
    skip->setTitleStyle(style);
    skip->setTitle(tr("skip"));
    skip->clickSound = "mns01";
    skip->onClick(std::move(onSkip));
}

} // namespace

Ref<Node> makeTutorialPrompt(const TutorialManager::Tutorial& step, const Widget& target, std::function<void()> onTap,
                             std::function<void()> onSkip) {
    // A target anchored at its top left has its position at that corner, so the centre comes from
    // its bounds. For other targets the position is taken as the centre and carried through the
    // parent's transform.
    const Vec2 focus = target.anchor() == anchor::kTopLeft ? target.worldBounds().center()
                                                           : target.parent()->toWorld().apply(target.position());
    Ref<Node> prompt = make<Node>();
    // Claiming every touch keeps the screen underneath from reacting while the prompt is up.
    prompt->setTouchHandler([](const Touch&) { return true; });

    const auto* button = dynamic_cast<const Button*>(&target);
    // A step can ask for a rebuilt button, but a target that is not a Button is cloned all the
    // same.
    Widget* copy = named(prompt->add(step.needCreate && button ? lookalike(*button) : target.clone()), "button");
    // The copy may have inherited another anchor; with this one its middle lands on the focus.
    copy->setAnchor(anchor::kCenter);
    copy->setPosition(focus);
    copy->onClick(std::move(onTap));

    Clip* hole = prompt->add(make<Clip>());
    // Inverted, the clip lets the shade show everywhere except inside the circle.
    hole->setInverted(true);
    // The radius is half the average side: a target of 200 by 100 gives 300 / 4 = 75.
    hole->setCircle(focus, (target.bounds().width + target.bounds().height) / 4, kHoleSegments);
    hole->add(make<ColorLayer>(kShade));

    // The arrow and the text are added after the shade, so that it does not darken them.
    addArrow(*prompt, focus + step.arrowPos, step.arrowRot);
    if (!step.textDesc.empty()) {
        Label* text = addLabel(*prompt, tr(step.textDesc), kTextSize, focus + step.textPos);
        text->setAnchor(step.textAnchor);
        text->setAlignment(HAlign::Center);
    }
    addSkipButton(*prompt, std::move(onSkip));
    return prompt;
}
