#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Lays its widget children left to right along its top edge. Anchored at its bottom-left corner.
class Row : public Widget {
public:
    explicit Row(Size size = {});

protected:
    void onChildAdded() override;
};

} // namespace engine
