/*
 * Wraps an mpg123 handle that delivers 16-bit samples in one fixed format. A failure while opening
 * drops the handle, after which read() gives 0 and readAll() an empty list, so callers need no
 * separate error path.
 */
#include "engine/audio/Decoder.h"

#include <mpg123.h>

#include <array>
#include <cstdio>

namespace engine::audio {

Decoder::Decoder(const std::string& path, Channels channels) : handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!handle_)
        return;
    mpg123_handle* handle = handle_.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clearing the accepted formats first leaves the one added next as the only choice, so read()
    // can treat the bytes as int16_t at kSampleRate.
    mpg123_format_none(handle);
    mpg123_format(handle, kSampleRate, channels == Channels::Mono ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Asking for the format reads the first frame, which is where a garbled file fails.
    if (mpg123_open(handle, path.c_str()) != MPG123_OK ||
        mpg123_getformat(handle, nullptr, nullptr, nullptr) != MPG123_OK)
        handle_.reset();
}

size_t Decoder::read(std::span<int16_t> samples) {
    size_t bytes = 0;
    if (handle_)
        mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
    // Counts single values, not stereo pairs: one moment of stereo sound counts as 2.
    return bytes / sizeof(int16_t);
}

std::vector<int16_t> Decoder::readAll() {
    std::vector<int16_t> all;
    std::array<int16_t, 8192> block;
    while (const size_t count = read(block))
        all.insert(all.end(), block.begin(), block.begin() + count);
    all.shrink_to_fit();
    return all;
}

void Decoder::rewind() {
    if (handle_)
        mpg123_seek(handle_.get(), 0, SEEK_SET);
}

} // namespace engine::audio
