#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class BitmapLabel : public Widget {
public:
    BitmapLabel(std::string text, const std::string& fontFile);

    const std::string& text() const;
    void setText(std::string text);
};

} // namespace engine
