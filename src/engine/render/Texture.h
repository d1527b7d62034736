#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class OpacityMap;
struct Pixels;

// A picture. Its size is known at once from the file's header; its pixels are decoded only when a renderer exists.
class Texture {
public:
    // Gives the pixels whenever a renderer needs them; they are not kept.
    using Source = std::function<Pixels()>;

    // Where a renderer finds the picture.
    struct Placement {
        unsigned page = 0; // 0 when there is nothing to draw
        Transform toPage;  // from this texture's pixels to the page's coordinates
    };

    Texture(Size pixelSize, float pixelsPerPoint, Source source, float border = 0);
    ~Texture();

    Size pixelSize() const { return pixelSize_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    Size size() const { return {pixelSize_.width / pixelsPerPoint_, pixelSize_.height / pixelsPerPoint_}; }
    float border() const { return border_; }

    // The rest needs a renderer. The source must be safe to call from another thread for this one.
    void startDecoding();
    bool isDecoding() const;
    // Blocks. Pictures are handed to the decoders in the order asked for, and may wait for room behind those decoded
    // but not yet placed: await them in that order. Placing a picture still decoding decodes it again here instead.
    void awaitDecoding() const;
    Placement place() const;
    // A copy of one part, halved so many times: plain filtering sparkles on art shown at under half its size.
    Placement placeReduced(const Rect& part, int halvings) const;
    const OpacityMap& opacity() const;

private:
    struct Residence;

    Size pixelSize_;
    float pixelsPerPoint_;
    float border_;
    Source source_;
    std::unique_ptr<Residence> residence_;
};

// The texture cache. Nodes keep their textures through a purge.
namespace textures {

// Loads on demand; null, with one line on standard error, when the file is missing or broken.
std::shared_ptr<Texture> get(const std::string& file);
// Decodes in the background. `done` runs on the main thread in a later frame, also when the load fails.
void loadAsync(const std::string& file, std::function<void()> done);
// Frees the texture as soon as no node shows it.
void release(const std::string& file);
// Releases every texture, and gives back at once the video memory of those that no node shows.
void purge();

} // namespace textures

} // namespace engine
