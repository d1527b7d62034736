/*
 * A widget showing one line in a shared bitmap font; it keeps the file name as well, because
 * cloning constructs a new label from it.
 */
#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/widgets/Widget.h"

namespace engine {

class BitmapLabel : public Widget {
public:
    BitmapLabel(std::string text, const std::string& fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
    Ref<Widget> createCloneInstance() const override;

private:
    std::string text_, fontFile_;
    std::shared_ptr<const BitmapFont> font_;
};

} // namespace engine
