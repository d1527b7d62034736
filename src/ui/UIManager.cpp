/*
 * Reads all scenes once into templates and builds a scene's widgets from them on demand. load must
 * run before loadScene, which otherwise finds no scene and does nothing. loadScene goes through
 * the elements in file order: it builds each widget, places it in design coordinates, hangs it
 * under its parent or a named container, and finally shifts or stretches it for the window.
 */
#include "ui/UIManager.h"

#include "engine/core/Runtime.h"
#include "services/Utils.h"
#include "ui/Style.h"

using namespace engine;

namespace {

// A missing container is made on the spot, at the design area's top-left corner.
Node* containerOf(const UIElement& element, Node& root) {
    if (Node* found = root.find(element.parentName))
        return found;
    // The container takes the z-order of the first element that asks for it; later ones find it by
    // name.
    Node* container = named(root.add(make<Node>(), element.zorder), element.parentName);
    container->setY(kDesignSize.height);
    return container;
}

// Spends the room that a window of another shape has beyond the design area.
void adaptToWindow(const UIElement& element, Widget& widget, ResolutionPolicy policy) {
    // With a fixed width only the height can differ from the design, and the other way round.
    // Other policies leave no such room.
    const bool isVertical = policy == ResolutionPolicy::FixedWidth;
    if (!isVertical && policy != ResolutionPolicy::FixedHeight)
        return;
    const float visible = isVertical ? windowSize().height : windowSize().width;
    const float design = isVertical ? kDesignSize.height : kDesignSize.width;
    // A window 1600 wide on the 1280 design has 320 extra and a stretch of 1.25. An x of 1200
    // becomes 1520 with addPos and 1360 with halfAddPos; an x of 100 becomes 125 with scalePos.
    const float extra = visible - design, stretch = visible / design;
    // Multiplying the present scale keeps the minus sign of a flipped element.
    if (element.scaleSize)
        isVertical ? widget.setScaleY(stretch * widget.scaleX()) : widget.setScaleX(stretch * widget.scaleX());

    float place = isVertical ? widget.y() : widget.x();
    if (element.addPos)
        place += extra;
    else if (element.halfAddPos)
        place += extra / 2;
    else if (element.scalePos)
        place = stretch * place - (isVertical ? (stretch * widget.scaleY() - 1) * widget.size().height : 0);
    isVertical ? widget.setY(place) : widget.setX(place);
}

} // namespace

UIManager* UIManager::getInstance() {
    static UIManager instance;
    return &instance;
}

void UIManager::load() {
    // A second call keeps the templates that are already there.
    if (!scenes_.empty())
        return;
    for (const Value& value : readList(kScenesFile)) {
        const ValueDict& map = value.dict();
        UIScene& scene = scenes_.emplace_back();
        scene.name = required(map, "name", kScenesFile).toString();
        scene.plistName = Utils::getString(map, "plistName");
        // A scene without a policy takes the one that the view has at the time of loading.
        scene.policy =
            static_cast<ResolutionPolicy>(Utils::getInt(map, "policy", static_cast<int>(runtime().view().policy())));
        for (const Value& description : required(map, "elements", kScenesFile).list())
            if (auto element = UIElement::create(description.dict()))
                scene.elements.push_back(std::move(element));
    }
}

void UIManager::loadScene(std::string_view sceneName, Node* parent) const {
    const auto scene = std::ranges::find(scenes_, sceneName, &UIScene::name);
    if (!parent || scene == scenes_.end())
        return;
    // This comes before the widgets, because adaptToWindow measures the window under the scene's
    // policy.
    runtime().view().setDesignResolution(kDesignSize, scene->policy);
    for (const auto& element : scene->elements) {
        const Ref<Widget> widget = element->getNode();
        const bool isNested = !element->parentName.empty();
        widget->setName(element->name);
        widget->setAnchor(element->anchor);
        // A container sits at the top of the design area, so a nested y counts from there: 700
        // becomes -20, and 720 - 20 is 700 again.
        widget->setPosition(element->position - Vec2{0, isNested ? kDesignSize.height : 0});
        widget->setScale(element->flipX ? -element->scaleX : element->scaleX,
                         element->flipY ? -element->scaleY : element->scaleY);
        widget->setColor(element->color);
        (isNested ? containerOf(*element, *parent) : parent)->add(widget, element->zorder);
        // It reads back the position and scale set above, so it has to come last.
        adaptToWindow(*element, *widget, scene->policy);
    }
}
