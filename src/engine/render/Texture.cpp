#include "engine/render/Texture.h"

#include "engine/core/BoundedWorkers.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/TexturePages.h"

#include <algorithm>
#include <future>
#include <map>
#include <thread>

namespace engine {

namespace {

// What a decoder hands the main thread, which then only has to upload it.
struct Decoded {
    Pixels pixels;
    OpacityMap opacity;
    BoundedWorkers::Share share;
};

// A few threads: enough that, of a screen's pictures, only the largest is waited for, and few enough to leave cores
// to the game. Pictures decoded and not yet uploaded take memory beside what is already on the pages, so only so much
// of them may wait at a time.
BoundedWorkers& decoders() {
    constexpr unsigned kMostThreads = 4;
    constexpr size_t kWaitingBytes = size_t{64} << 20;
    static BoundedWorkers pool(std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1,
                               kWaitingBytes);
    return pool;
}

} // namespace

struct Texture::Residence {
    std::future<Decoded> decoding;
    std::unique_ptr<PageSpot> spot;
    std::map<std::pair<PixelRect, int>, std::unique_ptr<PageSpot>> reduced;
    OpacityMap opacity;
    bool isBroken = false;

    bool needsPixels() const { return !isBroken && (!spot || spot->isLost()); }
};

Texture::Texture(Size pixelSize, float pixelsPerPoint, Source source, float border)
    : pixelSize_(pixelSize), pixelsPerPoint_(pixelsPerPoint), border_(border), source_(std::move(source)),
      residence_(std::make_unique<Residence>()) {}

Texture::~Texture() = default;

void Texture::startDecoding() {
    if (!residence_->needsPixels() || residence_->decoding.valid())
        return;
    const auto promise = std::make_shared<std::promise<Decoded>>();
    residence_->decoding = promise->get_future();
    const auto bytes = static_cast<size_t>(pixelSize_.width * pixelSize_.height) * Pixels::kChannels;
    decoders().add(bytes, [source = source_, promise](BoundedWorkers::Share share) {
        try {
            Pixels pixels = source();
            OpacityMap opacity(pixels);
            promise->set_value({std::move(pixels), std::move(opacity), std::move(share)});
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

void Texture::awaitDecoding() const {
    if (residence_->decoding.valid())
        residence_->decoding.wait();
}

bool Texture::isDecoding() const {
    const auto& decoding = residence_->decoding;
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Texture::Placement Texture::place() const {
    Residence& home = *residence_;
    if (home.needsPixels()) {
        Decoded decoded;
        // Waiting for a decoder could mean waiting for pictures that only this thread can take off their hands.
        if (home.decoding.valid() && !isDecoding()) {
            decoded = home.decoding.get();
        } else {
            home.decoding = {};
            decoded.pixels = source_();
            decoded.opacity = OpacityMap(decoded.pixels);
        }
        home.reduced.clear();
        home.spot = TexturePages::current()->store(decoded.pixels);
        home.opacity = std::move(decoded.opacity);
        home.isBroken = !home.spot;
    }
    return home.isBroken ? Placement{} : Placement{home.spot->textureName(), home.spot->toPage()};
}

Texture::Placement Texture::placeReduced(const Rect& part, int halvings) const {
    const Placement whole = place();
    const Rect all{0, 0, pixelSize_.width, pixelSize_.height};
    if (!whole.page || halvings == 0 || part.width < 1 || part.height < 1 || !all.contains({part.x, part.y}) ||
        !all.contains({part.right(), part.top()}))
        return whole;
    const PixelRect source{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.width),
                           static_cast<int>(part.height)};
    const std::pair key{source, halvings};
    std::unique_ptr<PageSpot>& copy = residence_->reduced[key];
    if (!copy) {
        Pixels pixels = residence_->spot->readBack(source);
        for (int i = 0; i < halvings; ++i)
            pixels = pixels.halved();
        copy = TexturePages::current()->store(pixels);
        // A copy that cannot be stored leaves the picture itself to serve, if less smoothly.
        if (!copy) {
            residence_->reduced.erase(key);
            return whole;
        }
    }
    const float scale = 1.0f / static_cast<float>(1 << halvings);
    return {copy->textureName(), copy->toPage() * Transform{scale, 0, 0, scale, -part.x * scale, -part.y * scale}};
}

const OpacityMap& Texture::opacity() const {
    return residence_->opacity;
}

namespace textures {

namespace {

struct Entry {
    std::shared_ptr<Texture> kept;
    std::weak_ptr<Texture> alive; // outlasts a purge, so that a texture still on show is not loaded twice
    bool isBroken = false;
};

// By full path.
std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::shared_ptr<Texture> open(const std::string& path) {
    noteRead("picture", path);
    const auto header = png::readHeader(path);
    if (!header)
        return nullptr;
    const Size size{static_cast<float>(header->width), static_cast<float>(header->height)};
    const auto decode = [path] {
        noteRead("picture", path);
        return png::read(path);
    };
    return std::make_shared<Texture>(size, header->pixelsPerPoint, decode, header->border);
}

void finishWhenDecoded(const std::shared_ptr<Texture>& texture, std::function<void()> done) {
    post([texture, done = std::move(done)] {
        if (texture && texture->isDecoding() && !runtime().isDeterministic())
            return finishWhenDecoded(texture, done);
        // Safe, since the pictures are taken in the order that they were handed to the decoders.
        if (texture)
            texture->awaitDecoding();
        if (texture && TexturePages::current())
            texture->place();
        if (done)
            done();
    });
}

} // namespace

std::shared_ptr<Texture> get(const std::string& file) {
    const std::string path = files::resolve(file);
    if (path.empty()) {
        noteMissing("file", file);
        return nullptr;
    }
    Entry& entry = cache()[path];
    entry.kept = entry.alive.lock();
    if (!entry.kept && !entry.isBroken) {
        entry.alive = entry.kept = open(path);
        entry.isBroken = !entry.kept;
    }
    return entry.kept;
}

void loadAsync(const std::string& file, std::function<void()> done) {
    const auto texture = get(file);
    if (texture && TexturePages::current())
        texture->startDecoding();
    finishWhenDecoded(texture, std::move(done));
}

void release(const std::string& file) {
    if (const auto found = cache().find(files::resolve(file)); found != cache().end())
        found->second.kept = nullptr;
}

void purge() {
    for (auto& [path, entry] : cache())
        entry.kept = nullptr;
    std::erase_if(cache(), [](const auto& named) { return named.second.alive.expired(); });
    // At once rather than at the next drawing, so that whatever loads next finds the memory free.
    if (TexturePages* pages = TexturePages::current())
        pages->dropEmptyPages();
}

} // namespace textures

} // namespace engine
