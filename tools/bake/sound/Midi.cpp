/*
 * Works out the length of a MIDI file by walking the events of its tracks. A Reader is a view that
 * shrinks from the front as it is read, and reading past its end throws. The header gives the
 * ticks per beat; the tracks give the last tick and the tempo.
 */
#include "bake/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace bake {

namespace {

constexpr uint32_t kMeta = 0xff, kSetTempo = 0x51;

struct Reader {
    std::string_view rest;

    Reader take(size_t size) {
        if (size > rest.size())
            throw std::runtime_error("the MIDI file is cut short");
        const Reader part{rest.substr(0, size)};
        rest.remove_prefix(size);
        return part;
    }
    uint32_t fixed(size_t size) {
        uint32_t value = 0;
        for (const unsigned char byte : take(size).rest)
            value = value << 8 | byte;
        return value;
    }
    uint32_t variable() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = fixed(1);
            // Seven bits a byte, high bits first, and a set top bit means more follow: 0x81 0x48
            // gives 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return value;
        }
    }
    Reader chunk() {
        take(4);
        return take(fixed(4));
    }
};

} // namespace

double midiSeconds(std::string_view file) {
    Reader reader{file};
    Reader header = reader.chunk();
    header.take(4);
    const double ticksPerBeat = header.fixed(2);

    uint32_t lastTick = 0, microsecondsPerBeat = 0;
    while (!reader.rest.empty()) {
        Reader track = reader.chunk();
        for (uint32_t tick = 0, status = 0; !track.rest.empty();) {
            // Tracks sound together, so each counts from tick 0 and the latest event of all sets
            // the length.
            lastTick = std::max(lastTick, tick += track.variable());
            const uint32_t first = track.fixed(1);
            if (first == kMeta) {
                const uint32_t type = track.fixed(1);
                Reader data = track.take(track.variable());
                if (type == kSetTempo && tick > 0)
                    throw std::runtime_error("a piece must keep one tempo");
                if (type == kSetTempo)
                    microsecondsPerBeat = data.fixed(3);
                continue;
            }
            const bool hasStatus = first >= 0x80; // without one, the last status holds and `first` is data
            status = hasStatus ? first : status;
            const bool hasOneOperand = (status & 0xe0) == 0xc0;
            // Without a status byte, `first` was already an operand. So a note-on skips two more
            // bytes with its status and one without, and a program change one or none.
            track.take((hasOneOperand ? 0 : 1) + hasStatus);
        }
    }
    // Rounding to whole beats absorbs a last event slightly off the beat: 3830 ticks at 480 a beat
    // is 7.98, so 8 beats, or 4 s at 500000 microseconds each.
    return std::round(lastTick / ticksPerBeat) * microsecondsPerBeat / 1e6;
}

} // namespace bake
