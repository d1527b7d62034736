/*
 * Implements the device interface for a desktop, where a request to vibrate does nothing.
 */
#pragma once

#include "platform/Device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    std::string languageCode() const override;
    void setKeepScreenOn(bool on) override;
    void vibrate(float /*seconds*/) override {}
    void alert(const std::string& message) override;
};

} // namespace platform
