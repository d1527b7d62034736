#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A picture. Its size is known at once from the file's header; its pixels are decoded only when a renderer exists.
class Texture {
public:
    Size pixelSize() const;
    float pixelsPerPoint() const;
    Size size() const;
};

// The texture cache. Nodes keep their textures through a purge.
namespace textures {

// Loads on demand; null, with one line on standard error, when the file is missing or broken.
std::shared_ptr<Texture> get(const std::string& file);
// Decodes in the background. `done` runs on the main thread in a later frame, also when the load fails.
void loadAsync(const std::string& file, std::function<void()> done);
void purge();

} // namespace textures

} // namespace engine
