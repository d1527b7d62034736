/*
 * Packs pictures into GL textures and gives each a spot that frees its place when destroyed.
 * store() finds or makes a page, uploads the pixels and returns the spot, whose transform leads
 * from the picture's pixels to the page's coordinates. The pages belong to TexturePages and spots
 * refer to them weakly, so a spot may outlive its renderer and then counts as lost. An emptied
 * page stays for reuse until dropEmptyPages(). Storing, reading back and destroying pages need a
 * current GL context.
 */
#include "engine/render/TexturePages.h"

#include <GLES3/gl3.h>

#include <bitset>
#include <cstring>

namespace engine {

namespace {

constexpr int kSharedSide = 2048;
constexpr int kCell = 16; // room on a shared page is handed out in whole cells
constexpr int kCells = kSharedSide / kCell;
constexpr int kLargestSharedArea = kSharedSide * kSharedSide / 3;
// A picture's edge is repeated around it, so that filtering never reads a neighbour.
constexpr int kGutter = 1;

TexturePages* currentPages = nullptr;
// Goes up when a spot or a page dies, so a changed value tells that old coordinates may be stale.
unsigned roomGivenBack = 0;

// Rounds up with a gutter on both sides: 14 pixels need 16 and take one cell, 15 need 17 and take
// two.
int cellsFor(int pixels) {
    return (pixels + 2 * kGutter + kCell - 1) / kCell;
}

Pixels withGutter(const Pixels& pixels) {
    Pixels framed(pixels.width + 2 * kGutter, pixels.height + 2 * kGutter);
    for (int y = 0; y < framed.height; ++y) {
        // Framed rows 0 and 1 both copy the picture's row 0, and the last two its last row. The
        // picture must not be empty, or the clamp has no valid range.
        const int from = std::clamp(y - kGutter, 0, pixels.height - 1);
        std::memcpy(framed.at(kGutter, y), pixels.at(0, from), size_t{Pixels::kChannels} * pixels.width);
        std::memcpy(framed.at(0, y), pixels.at(0, from), Pixels::kChannels);
        std::memcpy(framed.at(framed.width - 1, y), pixels.at(pixels.width - 1, from), Pixels::kChannels);
    }
    return framed;
}

} // namespace

class TexturePage {
public:
    // A page for a single picture gets no occupancy rows, which is how isShared() tells the two
    // kinds apart.
    TexturePage(int width, int height, bool isShared) : width(width), height(height), taken_(isShared ? kCells : 0) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    ~TexturePage() {
        glDeleteTextures(1, &name);
        ++roomGivenBack;
    }
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    bool isShared() const { return !taken_.empty(); }
    bool isUnused() const { return pictures_ == 0; }

    // The topmost free place for a picture of this size.
    std::optional<PixelRect> findRoom(int pictureWidth, int pictureHeight) const {
        const int columns = cellsFor(pictureWidth), rows = cellsFor(pictureHeight);
        for (int top = 0; top + rows <= static_cast<int>(taken_.size()); ++top) {
            // Merges the rows that the picture would span, so a clear bit means a column free over
            // the full height. The scan below then wants a long enough run: with cell 0 taken, a
            // picture 20 pixels wide needs two cells, completes them at column 2 and gets x = 17,
            // just inside its gutter.
            std::bitset<kCells> blocked;
            for (int row = top; row < top + rows; ++row)
                blocked |= taken_[row];
            for (int column = 0, free = 0; column < kCells; ++column) {
                free = blocked[column] ? 0 : free + 1;
                if (free == columns)
                    return PixelRect{(column + 1 - columns) * kCell + kGutter, top * kCell + kGutter, pictureWidth,
                                     pictureHeight};
            }
        }
        return std::nullopt;
    }

    void setTaken(const PixelRect& area, bool isTaken) {
        // The count serves both kinds of page; the grid below is for shared ones. Dividing by the
        // cell size drops the gutter, so x = 17 is cell 1.
        pictures_ += isTaken ? 1 : -1;
        for (int row = 0; isShared() && row < cellsFor(area.height); ++row)
            for (int column = 0; column < cellsFor(area.width); ++column)
                taken_[area.y / kCell + row][area.x / kCell + column] = isTaken;
    }

    void upload(int x, int y, const Pixels& pixels) const {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }

    const int width, height;
    GLuint name = 0;

private:
    std::vector<std::bitset<kCells>> taken_;
    int pictures_ = 0;
};

PageSpot::PageSpot(std::weak_ptr<TexturePage> page, PixelRect area) : page_(std::move(page)), area_(area) {
    const auto held = page_.lock();
    held->setTaken(area_, true);
    textureName_ = held->name;
    const float across = 1.0f / held->width, down = 1.0f / held->height;
    // On a page 2048 wide, pixel 10 of a picture at x = 17 maps to 27 / 2048.
    toPage_ = {across, 0, 0, down, area.x * across, area.y * down};
}

PageSpot::~PageSpot() {
    if (const auto page = page_.lock())
        page->setTaken(area_, false);
    ++roomGivenBack;
}

Pixels PageSpot::readBack(PixelRect part) const {
    Pixels pixels(part.width, part.height);
    GLuint reader = 0;
    // OpenGL ES reads pixels from a framebuffer, not straight from a texture, so the page is
    // attached to a temporary one. `part` counts from the picture's corner, not the page's.
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName_, 0);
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
    // Runs before the member pages are destroyed, so current() is already null while they go.
    currentPages = nullptr;
}

unsigned TexturePages::timesRoomGivenBack() {
    return roomGivenBack;
}

TexturePages* TexturePages::current() {
    return currentPages;
}

std::unique_ptr<PageSpot> TexturePages::store(const Pixels& pixels) {
    const int width = pixels.width, height = pixels.height;
    if (pixels.isEmpty() || std::max(width, height) > largestSide_)
        return nullptr;
    // The longest side that can share is 2046 pixels, which takes all 128 cells; 2047 would need
    // 129. A page of its own needs no gutter, since sampling is clamped to its edge.
    if (width * height > kLargestSharedArea || cellsFor(std::max(width, height)) > kCells) {
        pages_.push_back(std::make_shared<TexturePage>(width, height, false));
        pages_.back()->upload(0, 0, pixels);
        return std::make_unique<PageSpot>(pages_.back(), PixelRect{0, 0, width, height});
    }
    // Ends because whatever passed the test above fits on a fresh shared page. Pages with a single
    // picture have no rows, so findRoom() turns them down.
    for (size_t i = 0;; ++i) {
        if (i == pages_.size())
            pages_.push_back(std::make_shared<TexturePage>(kSharedSide, kSharedSide, true));
        if (const auto room = pages_[i]->findRoom(width, height)) {
            pages_[i]->upload(room->x - kGutter, room->y - kGutter, withGutter(pixels));
            return std::make_unique<PageSpot>(pages_[i], *room);
        }
    }
}

void TexturePages::dropEmptyPages() {
    std::erase_if(pages_, [](const auto& page) { return page->isUnused(); });
}

// Counts whole pages, free cells included.
size_t TexturePages::bytesHeld() const {
    size_t bytes = 0;
    for (const auto& page : pages_)
        bytes += size_t{Pixels::kChannels} * page->width * page->height;
    return bytes;
}

} // namespace engine
