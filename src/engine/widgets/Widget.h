#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

// A node that can be touched, disabled and cloned. Anchored at its centre. Hidden or disabled widgets and their
// descendants take no touches. On its own it is an empty, sized container.
class Widget : public Node {
public:
    Widget();

    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isTouchable() const { return isTouchable_; }
    void setTouchable(bool touchable) { isTouchable_ = touchable; }
    bool isPressed() const { return isPressed_; }

    // A widget has one listener of each kind; setting it replaces it.
    void onClick(std::function<void()> listener) { clickListener_ = std::move(listener); }
    const std::function<void()>& clickListener() const { return clickListener_; }
    // Every phase of a press. Releasing outside, exiting or scrolling away gives Cancelled.
    void onTouch(std::function<void(Widget&, const Touch&)> listener) { touchListener_ = std::move(listener); }

    // What a touch that ends on the widget does: runs the click listener. Code may call it to press the widget.
    virtual void releaseUpEvent();

    // Copies listeners, name, tag, transform, colour, visibility and widget children.
    Ref<Widget> clone() const;

    // A widget takes the size of its picture or text until this gives it another.
    void setSize(Size size) override;
    bool admitsTouchAt(Vec2 /*world*/) const override { return isVisible() && isEnabled_; }
    bool handleTouch(const Touch& touch) override;

protected:
    bool contains(Vec2 world) const;
    void setContentSize(Size size); // takes effect while the size follows the content
    // Shown every touch on this widget or a descendant. True takes the touch over and cancels the press.
    virtual bool takesOver(const Touch& /*touch*/) { return false; }
    void onExit() override { cancelPress(); }

    virtual Ref<Widget> createCloneInstance() const;
    virtual void copySpecialProperties(const Widget& /*source*/) {}

private:
    void cancelPress();
    void report(const Touch& touch);

    std::function<void()> clickListener_;
    std::function<void(Widget&, const Touch&)> touchListener_;
    std::optional<Touch> touch_; // the latest of the finger that is down on it
    bool isEnabled_ = true, isTouchable_ = false, isPressed_ = false, isCancelled_ = false, sizeFollowsContent_ = true;
};

template <class T>
Ref<T> cloneOf(const T& widget) {
    return std::static_pointer_cast<T>(widget.clone());
}

} // namespace engine
