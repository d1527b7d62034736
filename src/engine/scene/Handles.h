#pragma once

#include <memory>
#include <utility>

namespace engine {

// Parents own their children through a Ref. A plain pointer serves for a node that cannot go before its holder (a
// screen's own widgets); everything else takes a Weak.
template <class T>
using Ref = std::shared_ptr<T>;

// Reads as null from the moment its node is removed from its parent (alone or with an ancestor) or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : node_(node) {
        if (node)
            life_ = node->weak_from_this();
    }

    T* get() const { return !life_.expired() && !node_->isRemoved() ? node_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

// The one way to make a node: constructs it, runs its init() and returns null when that fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    return node->init() ? node : nullptr;
}

} // namespace engine
