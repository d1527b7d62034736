#pragma once

#include "bake/core/Job.h"
#include "bake/sound/Wave.h"

namespace bake {

// A temporary folder in which to run the outside sound tools.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string path(const std::string& name) const { return folder_ / name; }
    // Gives what the program printed. Throws std::runtime_error when it is missing or fails.
    std::string run(std::vector<std::string> command) const;
    void encodeMp3(const Wave& interleaved, int channels, const fs::path& file) const;

private:
    fs::path folder_;
};

} // namespace bake
