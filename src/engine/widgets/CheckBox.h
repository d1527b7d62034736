#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    CheckBox(SpriteFrame box, SpriteFrame tick);

    bool isChecked() const;
    void setChecked(bool checked); // tells no listener
    void onToggle(std::function<void(bool checked)> listener);
    void setPictureScales(float box, float tick);
};

} // namespace engine
