#include "engine/render/TexturePages.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {

namespace {

constexpr int kSharedSide = 2048;
constexpr int kCell = 16; // room on a shared page is handed out in whole cells
constexpr int kCells = kSharedSide / kCell;
constexpr int kMostCells = 16384 / kCell; // across the widest page a driver may allow
constexpr int kLargestSharedArea = kSharedSide * kSharedSide / 3;
// A picture's edge is repeated around it, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
// Room for shrunken copies is added below a large picture in steps of a few rows of cells, up to a third of its
// height. Growing copies the page, so the largest pictures, which are backdrops, take none.
constexpr int kGrowthStep = 4;
constexpr int kMostGuestShare = 3;
constexpr int kLargestHostArea = 2 * kSharedSide * kSharedSide;

TexturePages* currentPages = nullptr;

int cellsFor(int pixels) {
    return (pixels + 2 * kGutter + kCell - 1) / kCell;
}

Pixels withGutter(const Pixels& pixels) {
    Pixels framed(pixels.width + 2 * kGutter, pixels.height + 2 * kGutter);
    for (int y = 0; y < framed.height; ++y) {
        const int from = std::clamp(y - kGutter, 0, pixels.height - 1);
        std::memcpy(framed.at(kGutter, y), pixels.at(0, from), size_t{Pixels::kChannels} * pixels.width);
        std::memcpy(framed.at(0, y), pixels.at(0, from), Pixels::kChannels);
        std::memcpy(framed.at(framed.width - 1, y), pixels.at(pixels.width - 1, from), Pixels::kChannels);
    }
    return framed;
}

GLuint newTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

} // namespace

// A shared page, cut into cells, or a large picture's own, at its top-left corner, with whatever joined it below.
class TexturePage {
public:
    TexturePage(int width, int height, bool isShared)
        : width(width), height(height), name(newTexture(width, height)), isShared_(isShared),
          hostRows_((height + kCell - 1) / kCell), taken_(isShared ? kCells : 0) {}
    ~TexturePage() { glDeleteTextures(1, &name); }
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    bool isShared() const { return isShared_; }
    bool takesGuests() const { return !isShared_ && hasHost_ && width * height <= kLargestHostArea; }
    // A large picture's page is of no use without it.
    bool isUnused() const { return pictures_ == 0 || (!isShared_ && !hasHost_); }

    // The topmost free place for a picture of this size.
    std::optional<PixelRect> findRoom(int pictureWidth, int pictureHeight) const {
        const int columns = cellsFor(pictureWidth), rows = cellsFor(pictureHeight);
        const int across = std::min(width / kCell, kMostCells);
        for (int top = 0; top + rows <= static_cast<int>(taken_.size()); ++top) {
            std::bitset<kMostCells> blocked;
            for (int row = top; row < top + rows; ++row)
                blocked |= taken_[row];
            for (int column = 0, free = 0; column < across; ++column) {
                free = blocked[column] ? 0 : free + 1;
                if (free == columns)
                    return PixelRect{(column + 1 - columns) * kCell + kGutter, top * kCell + kGutter, pictureWidth,
                                     pictureHeight};
            }
        }
        return std::nullopt;
    }

    void setTaken(const PixelRect& area, bool isTaken) {
        pictures_ += isTaken ? 1 : -1;
        if (!isShared_ && area.x == 0 && area.y == 0) {
            hasHost_ = isTaken;
            return;
        }
        for (int row = 0; row < cellsFor(area.height); ++row)
            for (int column = 0; column < cellsFor(area.width); ++column)
                taken_[area.y / kCell + row][area.x / kCell + column] = isTaken;
    }

    // Adds free rows below a large picture, keeping what the page holds. False when the page would grow too tall.
    bool grow(int rows, int largestSide) {
        if (taken_.empty())
            taken_.assign(hostRows_, std::bitset<kMostCells>().set());
        const int grown = (static_cast<int>(taken_.size()) + rows) * kCell;
        if (grown > largestSide || grown > (hostRows_ + std::max(hostRows_ / kMostGuestShare, kGrowthStep)) * kCell)
            return false;
        const GLuint larger = newTexture(width, grown);
        GLuint reader = 0;
        glGenFramebuffers(1, &reader);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
        glDeleteFramebuffers(1, &reader);
        glDeleteTextures(1, &name);
        name = larger;
        height = grown;
        taken_.resize(taken_.size() + rows);
        return true;
    }

    void upload(int x, int y, const Pixels& pixels) const {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }

    int width, height;
    GLuint name;

private:
    bool isShared_;
    bool hasHost_ = false;
    int hostRows_;
    std::vector<std::bitset<kMostCells>> taken_;
    int pictures_ = 0;
};

PageSpot::PageSpot(std::weak_ptr<TexturePage> page, PixelRect area) : page_(std::move(page)), area_(area) {
    page_.lock()->setTaken(area_, true);
}

PageSpot::~PageSpot() {
    if (const auto page = page_.lock())
        page->setTaken(area_, false);
    if (currentPages)
        std::erase_if(currentPages->moves_, [&](const auto& move) { return move.guest == this || move.host == this; });
}

unsigned PageSpot::textureName() const {
    const auto page = page_.lock();
    return page ? page->name : 0;
}

Transform PageSpot::toPage() const {
    const auto page = page_.lock();
    if (!page)
        return {};
    const float across = 1.0f / static_cast<float>(page->width), down = 1.0f / static_cast<float>(page->height);
    return {across, 0, 0, down, static_cast<float>(area_.x) * across, static_cast<float>(area_.y) * down};
}

void PageSpot::moveTo(std::weak_ptr<TexturePage> page, PixelRect area) {
    if (const auto old = page_.lock())
        old->setTaken(area_, false);
    page_ = std::move(page);
    area_ = area;
    page_.lock()->setTaken(area_, true);
}

Pixels PageSpot::readBack(PixelRect part) const {
    Pixels pixels(part.width, part.height);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName(), 0);
    glReadPixels(area_.x + part.x, area_.y + part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    glDeleteFramebuffers(1, &reader);
    return pixels;
}

TexturePages::TexturePages() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    currentPages = this;
}

TexturePages::~TexturePages() {
    currentPages = nullptr;
}

TexturePages* TexturePages::current() {
    return currentPages;
}

std::unique_ptr<PageSpot> TexturePages::store(const Pixels& pixels, const PageSpot* beside) {
    const int width = pixels.width, height = pixels.height;
    if (pixels.isEmpty() || std::max(width, height) > largestSide_)
        return nullptr;
    if (width * height > kLargestSharedArea || cellsFor(std::max(width, height)) > kCells) {
        pages_.push_back(std::make_shared<TexturePage>(width, height, false));
        pages_.back()->upload(0, 0, pixels);
        return std::make_unique<PageSpot>(pages_.back(), PixelRect{0, 0, width, height});
    }
    for (size_t i = 0;; ++i) {
        if (i == pages_.size())
            pages_.push_back(std::make_shared<TexturePage>(kSharedSide, kSharedSide, true));
        if (!pages_[i]->isShared())
            continue;
        if (const auto room = pages_[i]->findRoom(width, height)) {
            pages_[i]->upload(room->x - kGutter, room->y - kGutter, withGutter(pixels));
            auto spot = std::make_unique<PageSpot>(pages_[i], *room);
            if (const auto host = beside ? beside->page_.lock() : nullptr; host && host->takesGuests())
                moves_.push_back({spot.get(), beside});
            return spot;
        }
    }
}

void TexturePages::settle() {
    for (const Move& move : std::exchange(moves_, {}))
        gather(*move.guest, *move.host);
}

void TexturePages::gather(PageSpot& guest, const PageSpot& host) {
    const auto from = guest.page_.lock(), to = host.page_.lock();
    if (!from || !to || !to->takesGuests())
        return;
    const PixelRect area = guest.area_;
    auto room = to->findRoom(area.width, area.height);
    const int rows = (cellsFor(area.height) + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
    if (!room && to->grow(rows, largestSide_))
        room = to->findRoom(area.width, area.height);
    if (!room)
        return;
    to->upload(room->x - kGutter, room->y - kGutter, withGutter(guest.readBack({0, 0, area.width, area.height})));
    guest.moveTo(to, *room);
}

void TexturePages::dropEmptyPages() {
    std::erase_if(pages_, [](const auto& page) { return page->isUnused(); });
}

size_t TexturePages::bytesHeld() const {
    size_t bytes = 0;
    for (const auto& page : pages_)
        bytes += size_t{Pixels::kChannels} * page->width * page->height;
    return bytes;
}

} // namespace engine
