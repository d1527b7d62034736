#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/files/Value.h"
#include "engine/render/SpriteFrame.h"

#include <optional>

namespace engine {
class Slot;
}

class Utils {
public:
    // True with a chance of `percent` in `max`.
    static bool isPercentRate(int percent, int max = 100);

    static bool getBool(const engine::ValueDict& map, std::string_view key, bool defaultValue = false);
    static int getInt(const engine::ValueDict& map, std::string_view key, int defaultValue = 0);
    static float getFloat(const engine::ValueDict& map, std::string_view key, float defaultValue = 0);
    static std::string getString(const engine::ValueDict& map, std::string_view key,
                                 const std::string& defaultValue = {});
    // An empty value when the key is absent.
    static const engine::Value& getValue(const engine::ValueDict& map, std::string_view key);
    // Two numbers with any one character between them; a part that is missing reads as 0.
    static engine::Vec2 getPair(const engine::ValueDict& map, std::string_view key);

    static std::vector<std::string> parseString(const std::string& text, char separator);
    // "rrggbb" or "rrggbbaa"; nothing for any other length.
    static std::optional<engine::Color> parseColor(const std::string& digits);
    // "left" and "right" are the middles of those edges.
    static engine::Vec2 anchorNamed(const std::string& name, engine::Vec2 otherwise);
    // "x,y,width,height"; anything else leaves the rectangle as it is.
    static void getRectFromString(engine::Rect& rect, const std::string& text);
    // Appends the extension of the image file of that name, or empties the name when there is none.
    static void getFileName(std::string& name);
    // The frames that `format` names for `first` to `last`, less any that is missing.
    static std::vector<engine::SpriteFrame> getAnimation(const std::string& format, int last, int first);
    // Leaves the rectangle as it is while the slot shows no box.
    static void getBoxForSlot(const engine::Slot* slot, engine::Rect& rect);
};
