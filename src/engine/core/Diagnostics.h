#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line on standard error. Safe from any thread.
void logError(std::string_view message);
// Shown only when QUILLMOOR_DEBUG is set in the environment.
void logDebug(std::string_view tag, std::string_view message);

// Records, and reports once, something asked for and not found: `kind` is "file", "frame", "skin", "animation",
// "sound" or "text".
void noteMissing(std::string_view kind, std::string_view name);
// Everything recorded so far, each as "kind:name".
std::set<std::string> missingAssets();

// Counts a file read as a whole: a text or figure parsed, a picture opened or decoded, a sound decoded. `kind` is
// "file", "picture" or "sound". Cheap, and safe from any thread.
void noteRead(std::string_view kind, std::string_view name);
// How many files have been read so far.
size_t filesRead();
// Of the files read since filesRead() gave `count`, the latest few, each as "kind:name", the oldest first.
std::vector<std::string> filesReadSince(size_t count);

// A data file that the program cannot go on without is broken. The host shows what() and exits with a failure.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
