#pragma once

#include <string>

namespace platform {

class Links {
public:
    virtual ~Links() = default;
    // False when the link could not be opened; an empty one never can.
    virtual bool open(const std::string& link) = 0;
};

} // namespace platform
