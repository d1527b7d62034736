/*
 * Turns SVG text into pixels and carries pixels to and from PNG. renderSvg has librsvg and cairo
 * draw straight into the bitmap's own buffer, then converts that to straight RGBA, four bytes a
 * pixel, which the PNG methods write and read without conversion. The bounds and the crop serve to
 * cut a picture down to its visible part.
 */
#include "bake/core/Bitmap.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {

PixelRect Bitmap::inkBounds() const {
    // The edges start inside out, so the first visible pixel replaces them all, and a `right`
    // still at -1 means there was none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixel(x, y)[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest one is the lowest.
                bottom = y;
            }
    // Both edges are inclusive: left 3 and right 5 make a width of 3. A fully transparent bitmap
    // gives an empty rectangle.
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::cropped(const PixelRect& rect) const {
    Bitmap result{rect.width, rect.height};
    // Each row is copied from its first pixel up to the one past its last, so the rectangle must
    // lie inside the bitmap.
    for (int y = 0; y < rect.height; ++y)
        result.rgba.insert(result.rgba.end(), pixel(rect.x, rect.y + y), pixel(rect.x + rect.width, rect.y + y));
    return result;
}

std::string Bitmap::toPng(const std::map<std::string, std::string>& textChunks) const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, nullptr);
    // Assets are baked where they are played, so speed counts for more than size.
    png_set_compression_level(png, 1);
    // One fixed filter spares libpng from trying several on each row.
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Texts have to be set before png_write_info, which writes them ahead of the pixels.
    for (const auto& [key, value] : textChunks) {
        const png_text text{PNG_TEXT_COMPRESSION_NONE, const_cast<char*>(key.c_str()),
                            const_cast<char*>(value.c_str())};
        png_set_text(png, info, &text, 1);
    }
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixel(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    if (image.format != PNG_FORMAT_RGBA) { // 8-bit straight RGBA is read exactly as it was written
        // png_image_finish_read frees the image itself, but this return comes before it.
        png_image_free(&image);
        return std::nullopt;
    }
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    // A row stride of 0 means rows without padding, which matches the size of the buffer.
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr))
        return std::nullopt;
    return bitmap;
}

Bitmap renderSvg(const std::string& document) {
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr),
        g_object_unref);
    RsvgRectangle viewport{};
    // A drawing whose size cannot be told in pixels is refused like broken markup.
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height))
        throw std::runtime_error("it is not valid SVG");

    Bitmap bitmap{static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))};
    // The surface below keeps a pointer into this buffer, so it must have its final size first.
    // The zeros it is filled with are a transparent background.
    bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(bitmap.rgba.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                            bitmap.width * 4),
        cairo_surface_destroy);
    // Declared after the surface, so it is destroyed before it.
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
        throw std::runtime_error("it cannot be drawn");
    // Cairo may hold back drawing until a flush, so this comes before the bytes are read directly.
    cairo_surface_flush(surface.get());

    // Cairo leaves premultiplied BGRA.
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        uint8_t* pixel = &bitmap.rgba[i];
        std::swap(pixel[0], pixel[2]);
        // Alpha 0 would divide by zero and 255 changes nothing. Half of alpha is added to round:
        // 64 at alpha 128 becomes (16320 + 64) / 128 = 128.
        if (const int alpha = pixel[3]; alpha != 0 && alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
    return bitmap;
}

std::string rendererVersion() {
    // These come from the libraries loaded at run time, not from the headers compiled against.
    return fmt::format("svg {}.{}.{}, cairo {}, pixman {}", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                       cairo_version_string(), pixman_version_string());
}

} // namespace bake
