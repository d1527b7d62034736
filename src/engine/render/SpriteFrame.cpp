/*
 * Reads sheets of named frames and hands out frames for drawing. load() parses a sheet into one
 * shared list, and lookups then go by bare frame name across that list. A frame is handed out as a
 * copy that shares ownership of its texture, so it outlives the sheet it came from. A sheet joins
 * the list after it has been read in full, so a failed one leaves nothing behind.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"
#include "engine/render/Texture.h"

#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kSheetVersion = 1;
constexpr float kLargestNumber = 1e6f;

struct Sheet {
    std::string path, page;
    std::unordered_map<std::string, SpriteFrame> frames;
};

// In the order they were loaded.
std::vector<Sheet>& loadedSheets() {
    static std::vector<Sheet> sheets;
    return sheets;
}

auto sheetAt(const std::string& path) {
    return std::ranges::find(loadedSheets(), path, &Sheet::path);
}

// Walks backwards, so a name found in two sheets gives the one loaded last, and unloading that one
// uncovers the older. The pointer dies with its sheet: copy the frame at once.
const SpriteFrame* findFrame(const std::string& name) {
    for (auto sheet = loadedSheets().rbegin(); sheet != loadedSheets().rend(); ++sheet)
        if (const auto found = sheet->frames.find(name); found != sheet->frames.end())
            return &found->second;
    return nullptr;
}

// "4,8,15,16"
template <size_t Count>
std::array<float, Count> numbers(const Value& value, const std::string& plist) {
    const std::string text = value.toString();
    std::array<float, Count> parsed{};
    const char *next = text.data(), *end = next + text.size();
    for (float& number : parsed) {
        const auto [stop, error] = std::from_chars(next, end, number);
        // Written as a negated range so that NaN, which compares false, is refused too. A short
        // list also fails here: "4,8" read as four numbers leaves nothing to parse for the third.
        if (error != std::errc() || !(number > -kLargestNumber && number < kLargestNumber))
            throw DataError(plist + ": bad numbers \"" + text + "\"");
        // Steps over exactly one character, whichever it is. Text after the last wanted number is
        // ignored.
        next = stop == end ? end : stop + 1;
    }
    return parsed;
}

SpriteFrame readFrame(const ValueDict& row, const std::string& plist) {
    const auto [x, y, width, height] = numbers<4>(required(row, "pixels", plist), plist);
    const auto [fullWidth, fullHeight] = numbers<2>(required(row, "size", plist), plist);
    const auto [trimX, trimY, trimWidth, trimHeight] = numbers<4>(required(row, "trim", plist), plist);
    const auto border = row.find("border");
    return {.pixels = {x, y, width, height},
            .size = {fullWidth, fullHeight},
            .trim = {trimX, trimY, trimWidth, trimHeight},
            .border = border == row.end() ? 0 : border->second.toFloat()};
}

std::optional<Sheet> readSheet(const std::string& plist) {
    const ValueDict root = readDict(plist);
    if (root.empty())
        return std::nullopt;
    if (required(root, "version", plist).toInt() != kSheetVersion)
        throw DataError(plist + ": unknown sheet version");
    // "ui/main.plist" gives "ui/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = plist.substr(0, plist.rfind('/') + 1);
    Sheet sheet{files::resolve(plist), folder + required(root, "texture", plist).toString()};
    const auto texture = textures::get(sheet.page);
    if (!texture)
        return std::nullopt;
    const Rect page{0, 0, texture->pixelSize().width, texture->pixelSize().height};
    for (const auto& [name, row] : required(root, "frames", plist).dict()) {
        SpriteFrame& frame = sheet.frames[name] = readFrame(row.dict(), plist);
        // Opposite corners suffice for an upright rectangle. One bad frame rejects the whole
        // sheet.
        if (!page.contains({frame.pixels.x, frame.pixels.y}) ||
            !page.contains({frame.pixels.right(), frame.pixels.top()}))
            throw DataError(plist + ": frame \"" + name + "\" lies outside its page");
        frame.texture = texture;
    }
    return sheet;
}

} // namespace

SpriteFrame wholeTexture(std::shared_ptr<Texture> texture) {
    if (!texture)
        return {};
    // Read before the return, whose first initialiser moves the texture away and leaves this
    // pointer null.
    const Size pixels = texture->pixelSize(), size = texture->size();
    const float border = texture->border();
    return {std::move(texture), {0, 0, pixels.width, pixels.height}, size, {0, 0, size.width, size.height}, border};
}

SpriteFrame imageFile(const std::string& file) {
    return file.empty() ? SpriteFrame{} : wholeTexture(textures::get(file));
}

SpriteFrame sheetFrame(const std::string& name) {
    if (const SpriteFrame* frame = findFrame(name))
        return *frame;
    if (!name.empty())
        noteMissing("frame", name);
    return {};
}

namespace sheets {

void load(const std::string& plist) {
    if (sheetAt(files::resolve(plist)) != loadedSheets().end())
        return;
    try {
        // Nothing is stored on failure, so a later call tries the file again.
        if (auto sheet = readSheet(plist))
            loadedSheets().push_back(std::move(*sheet));
    } catch (const DataError& error) {
        logError(error.what()); // the game can go on without the pictures
    }
}

void unload(const std::string& plist) {
    if (const auto sheet = sheetAt(files::resolve(plist)); sheet != loadedSheets().end()) {
        // Must come before the erase, which destroys the path string passed here.
        textures::release(sheet->page);
        loadedSheets().erase(sheet);
    }
}

bool hasFrame(const std::string& name) {
    return findFrame(name) != nullptr;
}

void purge() {
    loadedSheets().clear();
}

} // namespace sheets

} // namespace engine
