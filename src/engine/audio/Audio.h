#pragma once

#include <functional>
#include <string>

// Sounds by id. Ids are never reused, callbacks arrive on the main thread, and stopping a sound never runs its
// callback. Without a device everything still completes, silently.
namespace engine::audio {

using Id = int;
constexpr Id kNone = -1;

enum class State { Stopped, Playing, Paused };

// For the host: open() tries the sound card, and update() delivers finish callbacks once a frame.
bool open();
void update(float dt);
void shutDown();

// Effects are decoded once; music streams, one piece at a time. Both give kNone for a missing or broken file.
Id playEffect(const std::string& file, float volume);
Id playMusic(const std::string& file, bool loop, float volume);
void onFinished(Id id, std::function<void()> callback);

State state(Id id);
void stop(Id id);
void pause(Id id);
void resume(Id id);
void stopAllExcept(Id kept);
void pauseAllExcept(Id kept);
void resumeAllExcept(Id kept);

// `done` runs in a later frame.
void preload(const std::string& file, std::function<void(bool succeeded)> done);
void uncache(const std::string& file);

} // namespace engine::audio
