/*
 * Writes messages to standard error and keeps two records to be asked about later: a set of what
 * was missing and a ring of the latest reads. Each record has its own mutex, so noting a read
 * never waits for a missing asset to be logged.
 */
#include "engine/core/Diagnostics.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::mutex missingMutex;
std::set<std::string> missing;

// The names of the latest reads, in a ring: enough to say what a stall was, and never more memory.
constexpr size_t kReadsNamed = 32;
std::mutex readsMutex;
size_t readCount = 0;
std::array<std::string, kReadsNamed> latestReads;

} // namespace

void logError(std::string_view message) {
    // The line is put together first and written in one call, so that lines from several threads
    // do not mix.
    const std::string line = fmt::format("quillmoor: {}\n", message);
    std::fputs(line.c_str(), stderr);
}

void logDebug(std::string_view tag, std::string_view message) {
    if (std::getenv("QUILLMOOR_DEBUG"))
        logError(fmt::format("[{}] {}", tag, message));
}

void noteMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(missingMutex);
    // insert() tells whether the entry is new, so something asked for again in every frame is
    // logged once.
    if (missing.insert(fmt::format("{}:{}", kind, name)).second)
        logError(fmt::format("missing {}: {}", kind, name));
}

std::set<std::string> missingAssets() {
    const std::lock_guard lock(missingMutex);
    return missing;
}

void noteRead(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(readsMutex);
    // The count only grows, and its remainder picks the slot: read 32 overwrites read 0.
    latestReads[readCount++ % kReadsNamed] = fmt::format("{}:{}", kind, name);
}

size_t filesRead() {
    const std::lock_guard lock(readsMutex);
    return readCount;
}

std::vector<std::string> filesReadSince(size_t count) {
    const std::lock_guard lock(readsMutex);
    std::vector<std::string> names;
    // Starts at `count` or at the oldest read still in the ring, whichever is later: after 100
    // reads, a count of 10 gives reads 68 to 99. The inner min keeps the unsigned subtraction from
    // wrapping before the ring is full.
    for (size_t read = std::max(count, readCount - std::min(readCount, kReadsNamed)); read < readCount; ++read)
        names.push_back(latestReads[read % kReadsNamed]);
    return names;
}

} // namespace engine
