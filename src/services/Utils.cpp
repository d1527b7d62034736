/*
 * Helpers for loosely typed data: dictionary values with defaults, numbers, colours and rectangles
 * written as text, and images found by name. The typed getters use their default only when the key
 * is absent; a value that is present is converted, whatever it holds. Some helpers change a
 * variable of the caller's instead of returning a result.
 */
#include "services/Utils.h"

#include "data/LanguageManager.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/skeleton/Skeleton.h"

#include <sstream>

using namespace engine;

namespace {

// Tried in this order, so the first wins when an image exists in several formats.
constexpr std::array textureExtensions{".pvr.ccz", ".png", ".jpg"};

} // namespace

bool Utils::isPercentRate(int percent, int max) {
    // The draw starts at 1, so a percent of 0 never succeeds, and one equal to max always does.
    return percent >= random::between(1, max);
}

const Value& Utils::getValue(const ValueDict& map, std::string_view key) {
    // Static because a reference to it is returned, which must stay valid after the call.
    static const Value none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

bool Utils::getBool(const ValueDict& map, std::string_view key, bool defaultValue) {
    return map.contains(key) ? getValue(map, key).toBool() : defaultValue;
}

int Utils::getInt(const ValueDict& map, std::string_view key, int defaultValue) {
    return map.contains(key) ? getValue(map, key).toInt() : defaultValue;
}

float Utils::getFloat(const ValueDict& map, std::string_view key, float defaultValue) {
    return map.contains(key) ? getValue(map, key).toFloat() : defaultValue;
}

std::string Utils::getString(const ValueDict& map, std::string_view key, const std::string& defaultValue) {
    return map.contains(key) ? getValue(map, key).toString() : defaultValue;
}

Vec2 Utils::getPair(const ValueDict& map, std::string_view key) {
    Vec2 pair;
    // The %*c takes up the separator without storing it, so "12x5" gives 12 and 5. The scan stops
    // where the text no longer fits, and what is left keeps its initial value.
    std::sscanf(getString(map, key).c_str(), "%f%*c%f", &pair.x, &pair.y);
    return pair;
}

std::vector<std::string> Utils::parseString(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Empty pieces in the middle are kept, but a separator at the end adds none: "a,,b" gives
    // three pieces, "a," gives one, and an empty text gives none.
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::optional<Color> Utils::parseColor(const std::string& digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    Color color;
    // Six digits fill only red, green and blue, so alpha keeps the value that a new Color has.
    std::sscanf(digits.c_str(), "%2hhx%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b, &color.a);
    return color;
}

Vec2 Utils::anchorNamed(const std::string& name, Vec2 otherwise) {
    return name == "left" ? anchor::kLeft : name == "right" ? anchor::kRight : otherwise;
}

void Utils::getRectFromString(Rect& rect, const std::string& text) {
    const std::vector<std::string> pieces = parseString(text, ',');
    // Indexes without a check, so it may be called only once the number of pieces is known to be
    // four.
    const auto number = [&](size_t index) { return Value(pieces[index]).toFloat(); };
    if (pieces.size() == 4)
        rect = {number(0), number(1), number(2), number(3)};
}

void Utils::getFileName(std::string& name) {
    const auto found =
        std::ranges::find_if(textureExtensions, [&](const char* extension) { return files::exists(name + extension); });
    name = found == textureExtensions.end() ? "" : name + *found;
}

std::vector<SpriteFrame> Utils::getAnimation(const std::string& format, int last, int first) {
    std::vector<SpriteFrame> frames;
    // Both ends are included: 1 to 3 asks for three frames, and a last below first gives an empty
    // list.
    for (int i = first; i <= last; ++i)
        if (SpriteFrame frame = sheetFrame(formatText(format, {i})))
            frames.push_back(std::move(frame));
    return frames;
}

void Utils::getBoxForSlot(const Slot* slot, Rect& rect) {
    if (slot)
        rect = slot->box().value_or(rect);
}
