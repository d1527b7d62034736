#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node that can be touched, disabled and cloned. Anchored at its centre. Hidden or disabled widgets and their
// descendants take no touches. On its own it is an empty, sized container.
class Widget : public Node {
public:
    Widget();

    bool isEnabled() const;
    virtual void setEnabled(bool enabled);
    bool isTouchable() const;
    void setTouchable(bool touchable);
    bool isPressed() const;

    // A widget has one listener of each kind; setting it replaces it.
    void onClick(std::function<void()> listener);
    const std::function<void()>& clickListener() const;
    // Every phase of a press. Releasing outside, exiting or scrolling away gives Cancelled.
    void onTouch(std::function<void(Widget&, const Touch&)> listener);

    // What a touch that ends on the widget does: runs the click listener. Code may call it to press the widget.
    virtual void releaseUpEvent();

    // A widget takes the size of its picture or text until setSize gives it another, or this is switched off.
    void setSizeFollowsContent(bool follows);
    bool sizeFollowsContent() const;

    // Copies listeners, name, tag, transform, colour, visibility and widget children.
    Ref<Widget> clone() const;

protected:
    virtual Ref<Widget> createCloneInstance() const;
    virtual void copySpecialProperties(const Widget& /*source*/) {}
};

template <class T>
Ref<T> cloneOf(const T& widget) {
    return std::static_pointer_cast<T>(widget.clone());
}

} // namespace engine
