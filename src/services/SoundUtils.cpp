/*
 * Plays effects and one piece of music through the engine's audio, subject to two switches kept in
 * the settings. Both switches count as on until init has read them. The id of the current music is
 * shared: the calls that act on all sounds pass it as the one to spare, and playMusic stops the
 * old piece before it stores a new id. A set of remembered names links loadList to unloadList.
 */
#include "services/SoundUtils.h"

#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"

#include <memory>

using namespace engine;

namespace {

constexpr const char* kSoundSetting = "sound_on";
constexpr const char* kMusicSetting = "music_on";

} // namespace

void SoundUtils::init() {
    _isSoundOn = settings::getBool(kSoundSetting, true);
    _isMusicOn = settings::getBool(kMusicSetting, true);
}

void SoundUtils::end() {
    audio::shutDown();
}

std::string SoundUtils::getFullPath(const std::string& name) {
    return name.find('.') == name.npos ? name + ".mp3" : name;
}

int SoundUtils::playSound(const std::string& name, const std::function<void()>& onFinished) {
    if (!_isSoundOn)
        return kNoSound;
    // An empty name is treated like a file that cannot be played, so a waiting caller still gets
    // its onFinished.
    const int id = name.empty() ? kNoSound : audio::playEffect(getFullPath(name), _soundVolume);
    if (onFinished)
        id == kNoSound ? onFinished() : audio::onFinished(id, onFinished);
    return id;
}

void SoundUtils::stopSound(int id) {
    audio::stop(id);
}

void SoundUtils::stopAllSounds() {
    audio::stopAllExcept(_musicId);
}

void SoundUtils::pauseAllSounds() {
    audio::pauseAllExcept(_musicId);
}

void SoundUtils::resumeAllSounds() {
    audio::resumeAllExcept(_musicId);
}

void SoundUtils::playMusic(const std::string& name, bool loop) {
    // Comes before the checks below, so an empty name, or music switched off, leaves silence and
    // not the old piece.
    stopMusic();
    _lastMusic = name;
    if (!_isMusicOn || name.empty())
        return;
    _musicId = audio::playMusic(getFullPath(name), loop, _musicVolume);
    // A piece that ends by itself must give up its id here, or later calls would go on using one
    // that has finished.
    if (!loop && _musicId != kNoSound)
        audio::onFinished(_musicId, [] { _musicId = kNoSound; });
}

void SoundUtils::stopMusic() {
    if (_musicId != kNoSound)
        audio::stop(_musicId);
    _musicId = kNoSound;
}

bool SoundUtils::isMusicPlaying() {
    return _musicId != kNoSound && audio::state(_musicId) == audio::State::Playing;
}

void SoundUtils::setSoundOn(bool on) {
    if (on != _isSoundOn)
        settings::set(kSoundSetting, _isSoundOn = on);
}

void SoundUtils::setMusicOn(bool on) {
    if (on != _isMusicOn)
        settings::set(kMusicSetting, _isMusicOn = on);
}

void SoundUtils::loadList(const std::vector<std::string>& names, const std::function<void(float)>& onProgress,
                          bool remember) {
    constexpr float kShortOfDone = 0.01f;
    // No file means no callback from the preloading, so the end is reported here.
    if (names.empty() && onProgress)
        onProgress(1);
    // Counted for each list, so that an abandoned one cannot finish another early.
    const auto loaded = std::make_shared<size_t>(0);
    for (const std::string& name : names)
        audio::preload(name, [=, total = names.size()](bool succeeded) {
            // A file that fails is counted too, or the progress would never reach 1.
            ++*loaded;
            if (succeeded && remember)
                _loadedSounds.insert(name);
            // Four files report about 0.24, 0.49, 0.74 and then 1.
            if (onProgress)
                onProgress(
                    *loaded == total ? 1 : 1 / static_cast<float>(total) * static_cast<float>(*loaded) - kShortOfDone);
        });
}

// A name is forgotten as it is uncached, so one that is listed twice is uncached once.
void SoundUtils::unloadList(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (_loadedSounds.erase(name) > 0)
            audio::uncache(name);
}
