/*
 * Loads, checks, shrinks and saves pictures held as RGBA bytes. readHeader walks the chunks of a
 * PNG file for its size and two optional settings, while read decodes the pixels and premultiplies
 * them, which lets halved average colours without clear pixels tinting the result. Both refuse a
 * side of zero or above 8192.
 */
#include "engine/render/Pixels.h"

#include "engine/core/Diagnostics.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace engine {

Pixels Pixels::halved() const {
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd size the last row or column is paired with itself: for height 5, y = 2 takes
        // row 4 twice.
        const int above = 2 * y, below = std::min(above + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            for (int c = 0; c < kChannels; ++c) {
                const int sum = at(left, above)[c] + at(right, above)[c] + at(left, below)[c] + at(right, below)[c];
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2, not 1.
                half.at(x, y)[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

namespace png {

namespace {

// At this limit a picture takes 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr uint32_t kLargestSide = 8192;
constexpr uint32_t kLongestText = 256;

bool isSaneSize(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

uint32_t readNumber(std::istream& file) {
    std::array<png_byte, 4> bytes{};
    file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return png_get_uint_32(bytes.data());
}

std::string readBytes(std::istream& file, size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

// A text chunk is its key, a zero byte and its value.
void readSetting(const std::string& chunk, const std::string& key, float& setting) {
    // The zero byte is part of the match, so a longer key that begins alike does not pass.
    if (!chunk.starts_with(key + '\0'))
        return;
    float value = 0;
    std::from_chars(chunk.data() + key.size() + 1, chunk.data() + chunk.size(), value);
    // Text that is not a number leaves value at 0, which fails here, so the setting keeps its
    // default.
    if (value > 0.01f && value < kLargestSide)
        setting = value;
}

void premultiply(Pixels& pixels) {
    for (size_t i = 0; i < pixels.bytes.size(); i += Pixels::kChannels) {
        uint8_t* pixel = &pixels.bytes[i];
        // Opaque pixels would come out unchanged, so they are skipped. A colour of 200 at alpha
        // 128 becomes (25600 + 127) / 255 = 100.
        if (const int alpha = pixel[Pixels::kAlpha]; alpha != 255)
            for (int c = 0; c < Pixels::kAlpha; ++c)
                pixel[c] = static_cast<uint8_t>((pixel[c] * alpha + 127) / 255);
    }
}

} // namespace

// Walks the chunks without inflating anything, so a run with no renderer still learns of a truncated file.
std::optional<Header> readHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Header header;
    const bool isPng = readBytes(file, 8) == "\x89PNG\r\n\x1a\n";
    while (isPng && file) {
        const uint32_t length = readNumber(file);
        const std::string type = readBytes(file, 4);
        // Worked out before the data is read, so the seek lands on the next chunk however much of
        // this one was used.
        const std::streamoff next = std::streamoff(file.tellg()) + length + 4; // a checksum ends the chunk
        if (type == "IHDR") {
            const uint32_t width = readNumber(file), height = readNumber(file);
            if (!isSaneSize(width, height))
                break;
            header.width = static_cast<int>(width);
            header.height = static_cast<int>(height);
        } else if (type == "tEXt" && length <= kLongestText) {
            const std::string chunk = readBytes(file, length);
            readSetting(chunk, "pixelsPerPoint", header.pixelsPerPoint);
            readSetting(chunk, "border", header.border);
        } else if (type == "IEND" && header.width > 0) {
            return header;
        }
        // In a file cut short, this can land past the end; the next read then fails and ends the
        // loop before an IEND is seen.
        file.seekg(next);
    }
    logError(path + ": not a whole PNG picture");
    return std::nullopt;
}

Pixels read(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // The size is checked before memory is taken for the pixels.
    if (png_image_begin_read_from_file(&image, path.c_str()) && isSaneSize(image.width, image.height)) {
        image.format = PNG_FORMAT_RGBA;
        Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) {
            premultiply(pixels);
            return pixels;
        }
    }
    logError(path + ": broken picture (" + image.message + ")");
    png_image_free(&image);
    return {};
}

// The bytes go out as they are, while PNG stores colours unmultiplied; the two forms agree where
// alpha is 255, hence an opaque picture.
bool write(const std::string& path, const Pixels& opaquePicture) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(opaquePicture.width),
                    .height = static_cast<png_uint_32>(opaquePicture.height),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, path.c_str(), 0, opaquePicture.bytes.data(), 0, nullptr))
        return true;
    logError(path + ": cannot write the picture (" + image.message + ")");
    return false;
}

} // namespace png

} // namespace engine
