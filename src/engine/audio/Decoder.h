#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace engine::audio {

constexpr int kSampleRate = 32000; // of the mixer and of every baked file

// Reads an MP3 file as 16-bit samples at kSampleRate, without the encoder's padding, so that a loop has no gap.
class Decoder {
public:
    enum class Channels { Mono, Stereo };

    Decoder(const std::string& path, Channels channels);

    bool isValid() const { return handle_ != nullptr; }
    size_t read(std::span<int16_t> samples); // how many were filled: fewer only at the end
    std::vector<int16_t> readAll();
    void rewind();

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
};

} // namespace engine::audio
