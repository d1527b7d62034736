#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

// make<Label>("Level 7", TextStyle{.size = 24, .color = kYellow})
class Label : public Widget {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const;
    void setText(std::string text);
    const TextStyle& style() const;
    void setStyle(const TextStyle& style);
    void setTextColor(Color color);
    void setArea(Size area);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    // A text wider than this shrinks to fit; 0 lifts the limit.
    void setMaxWidth(float width);
};

} // namespace engine
