#include "engine/core/Diagnostics.h"

#include <fmt/core.h>

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::mutex missingMutex;
std::set<std::string> missing;

} // namespace

void logError(std::string_view message) {
    const std::string line = fmt::format("quillmoor: {}\n", message);
    std::fputs(line.c_str(), stderr);
}

void logDebug(std::string_view tag, std::string_view message) {
    if (std::getenv("QUILLMOOR_DEBUG"))
        logError(fmt::format("[{}] {}", tag, message));
}

void noteMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(missingMutex);
    if (missing.insert(fmt::format("{}:{}", kind, name)).second)
        logError(fmt::format("missing {}: {}", kind, name));
}

std::set<std::string> missingAssets() {
    const std::lock_guard lock(missingMutex);
    return missing;
}

} // namespace engine
