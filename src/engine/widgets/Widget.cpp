/*
 * Turns raw touches into presses, clicks and cancellations, and copies widgets with their widget
 * children. A press belongs to one finger, held in touch_ from Began to its end, and each of its
 * touches is offered to the widget and then its ancestors until one takes it, which is how a
 * scrolling list takes over. cancelPress ends a press early when the widget leaves the scene.
 * Cloning combines an instance made by the subclass with the state common to widgets.
 */
#include "engine/widgets/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor(anchor::kCenter);
}

void Widget::setEnabled(bool enabled) {
    isEnabled_ = enabled;
}

void Widget::setSize(Size size) {
    sizeFollowsContent_ = false;
    Node::setSize(size);
}

void Widget::setContentSize(Size size) {
    if (sizeFollowsContent_)
        Node::setSize(size);
}

bool Widget::contains(Vec2 world) const {
    return Rect::of(size()).contains(toWorld().inverted().apply(world));
}

bool Widget::handleTouch(const Touch& touch) {
    const bool isInside = contains(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (!isTouchable_ || !isInside)
            return Node::handleTouch(touch);
        if (touch_)
            return true; // a second finger is swallowed
        isCancelled_ = false;
    } else if (!touch_ || touch_->finger != touch.finger) {
        return Node::handleTouch(touch);
    }
    // On the last touch this is cleared before the listeners run, so one that removes the widget
    // leaves cancelPress nothing to cancel.
    touch_ = touch.isOver() ? std::nullopt : std::optional(touch);

    bool isTakenOver = false;
    for (Node* node = this; node && !isTakenOver; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            isTakenOver = widget->takesOver(touch);
    // The ancestors have seen the touch by now, so a list goes on scrolling after the press was
    // cancelled, while the listener hears nothing more.
    if (isCancelled_)
        return true;

    const bool isClick = touch.phase == TouchPhase::Ended && isInside && !isTakenOver && isEnabled_ && isShown();
    // Ending without a click, for example outside the widget, is reported as Cancelled rather than
    // Ended.
    isCancelled_ = isTakenOver || (touch.isOver() && !isClick);
    isPressed_ = isInside && !isCancelled_ && !touch.isOver();
    report({isCancelled_ ? TouchPhase::Cancelled : touch.phase, touch.finger, touch.position});
    if (isClick)
        releaseUpEvent();
    return true;
}

void Widget::cancelPress() {
    if (!touch_)
        return;
    const Touch last = *touch_;
    touch_.reset();
    isPressed_ = false;
    if (!isCancelled_)
        report({TouchPhase::Cancelled, last.finger, last.position});
}

// Listeners are copied before they run, since they may replace themselves.
void Widget::report(const Touch& touch) {
    if (const auto listener = touchListener_)
        listener(*this, touch);
}

void Widget::releaseUpEvent() {
    if (const auto listener = clickListener_)
        listener();
}

Ref<Widget> Widget::createCloneInstance() const {
    return make<Widget>();
}

Ref<Widget> Widget::clone() const {
    Ref<Widget> copy = createCloneInstance();
    copy->copySpecialProperties(*this);
    copy->setName(name());
    copy->setTag(tag());
    copy->setPosition(position());
    copy->setAnchor(anchor());
    // Widget::setSize would mark the size as fixed and Label's would change its text area, so this
    // goes to Node directly.
    copy->Node::setSize(size());
    copy->setScale(scaleX(), scaleY());
    copy->setRotation(rotation());
    copy->setSkewY(skewY());
    copy->setColor(color());
    copy->setOpacity(opacity());
    copy->setVisible(isVisible());
    copy->clickListener_ = clickListener_;
    copy->touchListener_ = touchListener_;
    copy->isEnabled_ = isEnabled_;
    copy->isTouchable_ = isTouchable_;
    copy->sizeFollowsContent_ = sizeFollowsContent_;
    for (const Ref<Node>& child : children())
        if (const auto* widget = dynamic_cast<const Widget*>(child.get()))
            copy->add(widget->clone(), widget->z());
    return copy;
}

} // namespace engine
