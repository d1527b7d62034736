#pragma once

#include "bake/core/Json.h"

#include <map>
#include <string>

namespace bake {

// Named colours. Every name also has a shadow (`$steel.dark`) and a highlight (`$steel.light`), derived unless given.
class Palette {
public:
    void add(const Json::Members& entries);
    void set(const std::string& name, const std::string& color);

    // Replaces every $name in the text. Throws std::runtime_error for a name it lacks.
    std::string fill(const std::string& text) const;
    // `color` is "$name" or "#rrggbb"; `tone` is "dark" or "light".
    std::string toned(const std::string& color, const std::string& tone) const;

private:
    std::string lookUp(const std::string& name) const;

    std::map<std::string, std::string> colors_;
};

} // namespace bake
