/*
 * Keeps the scene tree: who owns whom, drawing order, running state and placement. A parent owns
 * its children and each child points back with a plain pointer, so the two must change together.
 * The child list stays sorted by z, which insertion, setZ() and drawTree() rely on. Removal exits
 * the subtree first, then detaches it, then marks it removed; handlers run along the way and may
 * change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/core/Runtime.h"

#include <cmath>
#include <utility>

namespace engine {

Node::~Node() {
    endTasks([](const Task&) { return true; });
    // A child may live on through another Ref, and its plain parent pointer would dangle.
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(const Ref<Node>& child, int z) {
    if (!child)
        return;
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // Clears the mark left by an earlier removal, unless this node is itself removed. Timers and
    // actions that the removal ended do not come back.
    child->markRemoved(isRemoved_);
    // Goes after equals: adding z 0 to 0, 0, 5 puts the child third.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z), child);
    onChildAdded();
    if (isRunning_)
        child->enter();
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // The parent's Ref may be the last one, and the erase below would then destroy this node in
    // mid-call.
    const Ref<Node> self = shared_from_this();
    runtime().keepUntilFrameEnds(self);
    exit();
    if (parent_) // an exit handler may have removed it already
        std::erase(parent_->children_, self);
    parent_ = nullptr;
    markRemoved(true);
}

void Node::markRemoved(bool removed) {
    if (removed == isRemoved_)
        return;
    isRemoved_ = removed;
    if (removed) {
        // Other kinds of task survive the removal.
        endTasks([](const Task& task) { return task.kind == Task::Kind::Action || task.kind == Task::Kind::Timer; });
        onRemoved();
    }
    for (const Ref<Node>& child : std::vector(children_))
        child->markRemoved(removed);
}

void Node::removeAllChildren() {
    // The list is read afresh each round, since exit handlers may change it.
    while (!children_.empty())
        children_.back()->removeFromParent();
}

void Node::setZ(int z) {
    z_ = z;
    // Stable, so a node keeps its place among new equals: with z 0, 1, 2, raising the first to 1
    // leaves it before the second.
    if (parent_)
        std::ranges::stable_sort(parent_->children_, {}, &Node::z);
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : found->get();
}

// The name alone decides the match; find() casts afterwards, so a first match of another type
// gives null.
Node* Node::descendantNamed(std::string_view name) const {
    Node* found = childNamed(name);
    for (auto child = children_.begin(); !found && child != children_.end(); ++child)
        found = (*child)->descendantNamed(name);
    return found;
}

Transform Node::toParent() const {
    Transform t{.a = scale_.x, .d = scale_.y, .tx = position_.x, .ty = position_.y};
    // Skips the trigonometry, whose rounding would leave a slight shear at 180 degrees.
    if (rotation_ == 0 && (skewY_ == 0 || skewY_ == 180)) {
        t.a = skewY_ == 0 ? t.a : -t.a;
    } else {
        const float across = -radians(rotation_ + skewY_), up = -radians(rotation_);
        t = {scale_.x * std::cos(across),
             scale_.x * std::sin(across),
             -scale_.y * std::sin(up),
             scale_.y * std::cos(up),
             t.tx,
             t.ty};
    }
    if (anchor_ == Vec2{})
        return t;
    const Size own = size();
    // Applied before scale and rotation, so the anchor point lands on the position: anchor 0.5,
    // 0.5 on 100 by 40 shifts by -50, -20.
    return t * Transform{.tx = -anchor_.x * own.width, .ty = -anchor_.y * own.height};
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::bounds() const {
    return toParent().apply(Rect::of(size()));
}

Rect Node::worldBounds() const {
    return toWorld().apply(Rect::of(size()));
}

bool Node::isShown() const {
    return isVisible_ && (!parent_ || parent_->isShown());
}

// Both walk a copy: a handler may add or remove siblings.
void Node::enter() {
    const bool wasRunning = std::exchange(isRunning_, true);
    for (const Ref<Node>& child : std::vector(children_))
        if (isRunning_ && child->parent_ == this)
            child->enter();
    // A child's handler may have made this node exit meanwhile.
    if (!wasRunning && isRunning_)
        onEnter();
}

void Node::exit() {
    // Lowered first, so that adopt() does not enter a child added by an exit handler.
    const bool wasRunning = std::exchange(isRunning_, false);
    for (const Ref<Node>& child : std::vector(children_))
        child->exit();
    if (wasRunning)
        onExit();
}

// The handlers are copied, since they may replace themselves.
bool Node::handleTouch(const Touch& touch) {
    return touchHandler_ && TouchHandler(touchHandler_)(touch);
}

bool Node::handleKey(const KeyEvent& event) {
    return keyHandler_ && KeyHandler(keyHandler_)(event);
}

// Walks the live list, so draw() must not add, remove or reorder children. The caller checks this
// node's own visibility.
void Node::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    const Transform world = parentToWorld * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        if ((*child)->isVisible_)
            (*child)->drawTree(canvas, world);
    draw(canvas, world);
    for (; child != children_.end(); ++child)
        if ((*child)->isVisible_)
            (*child)->drawTree(canvas, world);
}

} // namespace engine
