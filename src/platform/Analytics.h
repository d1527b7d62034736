/*
 * Defines the interface through which the game reports screens, user properties and events, each
 * event parameter pairing a name with an int, a double or a string.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace platform {

struct EventParameter {
    std::string name;
    std::variant<int, double, std::string> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setCurrentScreen(const std::string& name) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

} // namespace platform
