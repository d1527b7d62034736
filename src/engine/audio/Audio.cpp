/*
 * Keeps track of every sound by id and passes the playing itself to the speaker's mixer. A sound
 * has an entry in `sounds` from the moment it begins until it finishes or is stopped, and an id
 * without an entry counts as stopped. update() collects finished ids, from the mixer or, without a
 * device, from a simple timer, and runs their callbacks. Effects go through the cache of decoded
 * samples, while music gets a decoder of its own each time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Speaker.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"

#include <map>
#include <set>

namespace engine::audio {

namespace {

constexpr float kSilentDuration = 0.5f; // of every sound that ends, when there is no device to play it

struct Sound {
    State state = State::Playing;
    bool loops = false;
    float silentAge = 0;
    std::function<void()> onFinished;
};

// Not function statics: these must outlive the application object, whose destructor calls shutDown().
std::optional<Speaker> speaker;
std::map<Id, Sound> sounds;
std::map<std::string, Samples> cache; // by path; empty samples stand for a broken file, which is reported once
// Without a device nothing is decoded; these are the paths that would have been, so that such a run counts the same
// reads as one with a device.
std::set<std::string> unheard;
// `musicId` may name music that has long ended. As ids are not reused, stopping it again does
// nothing.
Id nextId = 0, musicId = kNone;

std::string locate(const std::string& file) {
    std::string path = files::resolve(file);
    if (path.empty())
        noteMissing("sound", file);
    return path;
}

void decodeUnheard(const std::string& path) {
    if (unheard.insert(path).second)
        noteRead("sound", path);
}

void reportBroken(const std::string& path) {
    logError("Cannot play " + path + ": it is not a valid MP3 file");
}

// Leaves the cache alone because preload() runs this in the background; remember() stores the
// result afterwards. A file that cannot be decoded gives an empty list, not an error.
Samples decode(const std::string& path) {
    noteRead("sound", path);
    return std::make_shared<const std::vector<int16_t>>(Decoder(path, Decoder::Channels::Mono).readAll());
}

// Gives whether the file can be played.
bool remember(const std::string& path, const Samples& samples) {
    // An existing entry wins. playEffect() can therefore pass null for a cached path, and a
    // preload that ends after the same file was decoded elsewhere just drops its copy.
    const auto [entry, isNew] = cache.try_emplace(path, samples);
    if (isNew && entry->second->empty())
        reportBroken(path);
    return !entry->second->empty();
}

Id begin(bool loops) {
    sounds[nextId].loops = loops;
    return nextId++;
}

// A sound that has ended is ignored. Without a device the state alone matters, since ageSilently()
// skips paused sounds.
void setState(Id id, State state) {
    const auto sound = sounds.find(id);
    if (sound == sounds.end())
        return;
    sound->second.state = state;
    if (speaker)
        speaker->mixer().setPaused(id, state == State::Paused);
}

void forAllExcept(Id kept, void (*operation)(Id)) {
    // The ids are copied first because stop() erases from `sounds`, which would break a loop
    // running over it.
    std::vector<Id> ids;
    for (const auto& entry : sounds)
        if (entry.first != kept)
            ids.push_back(entry.first);
    for (const Id id : ids)
        operation(id);
}

std::vector<Id> ageSilently(float dt) {
    std::vector<Id> finished;
    // Only playing sounds that do not loop grow older, so a pause holds the timer and loops go on
    // until stopped. With a dt of 0.2 a sound finishes in the third update.
    for (auto& [id, sound] : sounds)
        if (sound.state == State::Playing && !sound.loops && (sound.silentAge += dt) >= kSilentDuration)
            finished.push_back(id);
    return finished;
}

} // namespace

bool open() {
    if (!speaker) {
        stopAllExcept(kNone); // the new mixer would never finish them
        // The rest of the code takes a filled `speaker` to mean a working device, so one that
        // failed to open must be emptied again.
        if (!speaker.emplace().isOpen())
            speaker.reset();
        else
            unheard.clear();
    }
    return speaker.has_value();
}

void update(float dt) {
    // A callback may start and stop sounds, so each is looked up afresh.
    for (const Id id : speaker ? speaker->mixer().takeFinished() : ageSilently(dt))
        if (const auto sound = sounds.extract(id); sound && sound.mapped().onFinished)
            sound.mapped().onFinished();
}

void shutDown() {
    speaker.reset();
    sounds.clear();
    cache.clear();
    unheard.clear();
}

Id playEffect(const std::string& file, float volume) {
    const std::string path = locate(file);
    if (path.empty())
        return kNone;
    // Without a device the file is only noted, not decoded, so a broken one still gets an id here
    // and finishes after kSilentDuration.
    if (!speaker) {
        decodeUnheard(path);
        return begin(false);
    }
    if (!remember(path, cache.contains(path) ? nullptr : decode(path)))
        return kNone;
    const Id id = begin(false);
    speaker->mixer().playEffect(id, cache[path], volume);
    return id;
}

Id playMusic(const std::string& file, bool loop, float volume) {
    // The old music stops before the new file is looked at, so a missing or broken file leaves
    // silence rather than the previous piece.
    stop(musicId);
    const std::string path = locate(file);
    if (path.empty())
        return kNone;
    if (!speaker)
        return musicId = begin(loop);
    Decoder decoder(path, Decoder::Channels::Stereo);
    if (!decoder.isValid()) {
        reportBroken(path);
        return kNone;
    }
    musicId = begin(loop);
    speaker->mixer().playMusic(musicId, std::move(decoder), loop, volume);
    return musicId;
}

// Must be set while the sound still has its entry; for one that has finished or was stopped the
// callback is dropped. A second call replaces the first callback.
void onFinished(Id id, std::function<void()> callback) {
    if (const auto sound = sounds.find(id); sound != sounds.end())
        sound->second.onFinished = std::move(callback);
}

State state(Id id) {
    const auto sound = sounds.find(id);
    return sound == sounds.end() ? State::Stopped : sound->second.state;
}

// The entry and its callback go at once, though the mixer may still be fading the voice out. When
// its id later comes back as finished, update() finds no entry.
void stop(Id id) {
    if (sounds.extract(id) && speaker)
        speaker->mixer().stop(id);
}

void pause(Id id) {
    setState(id, State::Paused);
}

void resume(Id id) {
    setState(id, State::Playing);
}

void stopAllExcept(Id kept) {
    forAllExcept(kept, stop);
}

void pauseAllExcept(Id kept) {
    forAllExcept(kept, pause);
}

void resumeAllExcept(Id kept) {
    forAllExcept(kept, resume);
}

void preload(const std::string& file, std::function<void(bool succeeded)> done) {
    if (!done)
        done = [](bool) {};
    const std::string path = locate(file);
    const auto cached = cache.find(path);
    if (!path.empty() && !speaker)
        decodeUnheard(path);
    if (path.empty() || !speaker || cached != cache.end()) {
        // The answer is already known here: a missing file fails, a cached one succeeds unless its
        // samples are empty, and without a device any file that exists succeeds.
        const bool succeeded = !path.empty() && (cached == cache.end() || !cached->second->empty());
        // Posted even though the answer is known, so that callers can rely on `done` not running
        // inside preload().
        post([done = std::move(done), succeeded] { done(succeeded); });
        return;
    }
    // A holder shared by both functions: the background one fills it, and the second one reads it
    // and updates the cache.
    const auto samples = std::make_shared<Samples>();
    runtime().inBackground([samples, path] { *samples = decode(path); },
                           [samples, path, done = std::move(done)] { done(remember(path, *samples)); });
}

// Voices that are playing share ownership of their samples, so they play on. The next use decodes
// the file again, and a broken one is reported again.
void uncache(const std::string& file) {
    cache.erase(files::resolve(file));
    unheard.erase(files::resolve(file));
}

} // namespace engine::audio
