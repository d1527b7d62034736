#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A picture within a texture. The default frame is empty and draws nothing.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect pixels;      // on the texture, from its top-left corner
    Size size;        // untrimmed
    Rect trim;        // the part of `size` that `pixels` covers
    float border = 0; // a nine-patch's fixed edge; 0 means a third of each side

    explicit operator bool() const { return texture != nullptr; }
};

SpriteFrame wholeTexture(std::shared_ptr<Texture> texture);
// A whole image file. An empty name gives the empty frame; so does a missing file, which is noted.
SpriteFrame imageFile(const std::string& file);
// A frame of a loaded sheet. An empty name gives the empty frame; so does an unknown one, which is noted.
SpriteFrame sheetFrame(const std::string& name);

// The frame cache.
namespace sheets {

void load(const std::string& plist);
void unload(const std::string& plist);
bool hasFrame(const std::string& name);
void purge();

} // namespace sheets

} // namespace engine
