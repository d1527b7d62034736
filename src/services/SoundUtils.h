#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// The sounds that all menus share.
namespace sfx {
constexpr const char* kTap = "mns01.mp3";
constexpr const char* kPurchase = "mns02.mp3";
constexpr const char* kRefusal = "mns03.mp3";
constexpr const char* kReward = "mns04.mp3";
} // namespace sfx

// One piece of music and any number of effects, each with a switch. A name without a dot gets ".mp3".
class SoundUtils {
public:
    static constexpr int kNoSound = -1;

    static void init();
    static void end();

    // onFinished runs at once when the file cannot be played, and never while sound is switched off.
    static int playSound(const std::string& name, const std::function<void()>& onFinished = {});
    static void stopSound(int id);
    // These three leave the music alone.
    static void stopAllSounds();
    static void pauseAllSounds();
    static void resumeAllSounds();

    static void playMusic(const std::string& name, bool loop);
    static void stopMusic();
    static bool isMusicPlaying();
    // What was last asked for, also while music was switched off.
    static const std::string& getLastMusic() { return _lastMusic; }

    static bool isSoundOn() { return _isSoundOn; }
    static bool isMusicOn() { return _isMusicOn; }
    // They neither stop nor start anything.
    static void setSoundOn(bool on);
    static void setMusicOn(bool on);

    // onProgress gets exactly 1 with the last file, and less before. Only remembered files can be unloaded.
    static void loadList(const std::vector<std::string>& names, const std::function<void(float)>& onProgress,
                         bool remember);
    static void unloadList(const std::vector<std::string>& names);

private:
    static std::string getFullPath(const std::string& name);

    static inline bool _isSoundOn = true, _isMusicOn = true;
    static inline float _soundVolume = 1, _musicVolume = 1;
    static inline int _musicId = kNoSound;
    static inline std::string _lastMusic;
    static inline std::set<std::string> _loadedSounds;
};
