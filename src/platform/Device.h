#pragma once

#include <string>
#include <string_view>

namespace platform {

// The machine the game runs on.
class Device {
public:
    virtual ~Device() = default;

    // In the game's own codes: "en", "jp", "in", "cn", "tw".
    virtual std::string languageCode() const = 0;
    virtual void setKeepScreenOn(bool on) = 0;
    virtual void vibrate(float seconds) = 0;
    // Tells the player something that must not be missed, without stopping the game for good.
    virtual void alert(const std::string& message) = 0;
};

// "ja_JP.UTF-8" gives "jp", "zh_HK" gives "tw".
std::string languageCodeOfLocale(std::string_view locale);

} // namespace platform
