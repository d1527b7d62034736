#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

// A mistake in a source. It stops the build with the file and what is wrong.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

} // namespace bake
