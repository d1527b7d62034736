/*
 * Turns a text description of a glyph picture into frames, then measures and draws single lines
 * with them. Loading looks the resolved path up in a cache shared by the whole program and parses
 * the description only on a miss. Parsing divides pixel values by the picture's density, so that
 * measuring and drawing work in points. Both walk the text with the same lookup and the same
 * advances; a character without a glyph takes no room.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

// What follows ` key=` on the line, without quotes.
std::string field(const std::string& line, const std::string& key) {
    // The space and the equals sign pin the whole key: looking for `x` matches neither `xoffset=`
    // nor the tail of `max=`.
    const size_t at = line.find(' ' + key + '=');
    if (at == line.npos)
        throw DataError("no " + key);
    // Skips the space, the key, the equals sign and an opening quote. A value that runs to the end
    // of the line has no end mark, and substr then stops at the end by itself.
    const size_t start = line.find_first_not_of('"', at + key.size() + 2);
    return start == line.npos ? "" : line.substr(start, line.find_first_of(" \"\r", start) - start);
}

float number(const std::string& line, const std::string& key) {
    const std::string text = field(line, key);
    float value = 0;
    // The comparison is negated so that NaN fails it too. The bound also keeps the id within the
    // range of int when parse() casts it.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc() || !(std::abs(value) < 1e6f))
        throw DataError("bad " + key);
    return value;
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> byPath;
    const std::string path = files::resolve(file);
    if (const auto known = byPath.find(path); known != byPath.end())
        return known->second;
    const auto description = files::read(file);
    // An unreadable file is not remembered, so the next call tries again. A broken one is stored
    // as null below and logged only once.
    if (!description)
        return nullptr;
    auto font = std::make_shared<BitmapFont>();
    try {
        // Keeps the slash: "fonts/a.fnt" gives "fonts/". Without a slash, npos + 1 wraps to 0 and
        // the folder is empty.
        font->parse(*description, file.substr(0, file.rfind('/') + 1));
    } catch (const DataError& error) {
        logError(file + ": broken font (" + error.what() + ")");
        font = nullptr;
    }
    return byPath[path] = font;
}

// Order matters: `common` must come before the `char` lines, which use its line height, and a
// `char` line before a loaded page is skipped.
void BitmapFont::parse(const std::string& description, const std::string& folder) {
    std::shared_ptr<Texture> page;
    float lineHeight = 0;
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            page = textures::get(folder + field(line, "file"));
        } else if (line.starts_with("char ") && page) {
            const float scale = 1 / page->pixelsPerPoint();
            const Rect pixels{number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")};
            const Size size = pixels.size() * scale;
            // The file counts down from the top of the line, the glyph up from its bottom. With a
            // line height of 40, a yoffset of 10 and a height of 20, the glyph starts 10 above the
            // bottom.
            const Vec2 offset{number(line, "xoffset"), lineHeight - number(line, "yoffset") - pixels.height};
            glyphs_[static_cast<int>(number(line, "id"))] = {{page, pixels, size, {0, 0, size.width, size.height}},
                                                             offset * scale,
                                                             number(line, "xadvance") * scale};
        }
    }
    if (glyphs_.empty() || lineHeight <= 0)
        throw DataError("no glyphs");
    lineHeight_ = lineHeight / page->pixelsPerPoint();
}

const BitmapFont::Glyph* BitmapFont::glyph(char character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

Size BitmapFont::measure(std::string_view text) const {
    float width = 0;
    for (const char character : text)
        if (const Glyph* shown = glyph(character))
            width += shown->advance;
    return {width, lineHeight_};
}

void BitmapFont::draw(Canvas& canvas, std::string_view text, const Transform& toWorld, Color tint) const {
    float pen = 0;
    for (const char character : text)
        if (const Glyph* shown = glyph(character)) {
            const Size size = shown->frame.size;
            canvas.drawFrame(shown->frame, {pen + shown->offset.x, shown->offset.y, size.width, size.height}, toWorld,
                             {tint});
            pen += shown->advance;
        }
}

} // namespace engine
