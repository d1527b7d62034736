/*
 * Runs outside command-line tools in a temporary folder and gives back what they print. The
 * constructor makes the folder, run sends both output streams of a program to one log there and
 * reads it back after the program ends, and encodeMp3 leaves raw samples there for sox. The
 * destructor removes the folder with its contents. The names log and wave.f32 are fixed, so calls
 * on one object must not overlap.
 */
#include "bake/sound/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace bake {

Workshop::Workshop() {
    std::string pattern = fs::temp_directory_path() / "quillmoor-bake-XXXXXX";
    // mkdtemp replaces the Xs in place, so from here on the pattern holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the folder " + pattern);
    folder_ = pattern;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Workshop::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The argument list must end in a null pointer.
    arguments.push_back(nullptr);

    const std::string log = path("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the open above, or errors would go to the old output instead of the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot run " + command[0] + "; scripts/setup.sh installs it");

    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(command[0] + " failed: " + readFile(log));
    return readFile(log);
}

void Workshop::encodeMp3(const Wave& interleaved, int channels, const fs::path& file) const {
    // Only at a variable bit rate does the encoder note how much padding it added, which a gapless loop depends on.
    constexpr const char* kVariableRate = "-4.7";
    const std::string raw = path("wave.f32");
    writeFile(raw, {reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)});
    run({"sox", "-R", "-r", std::to_string(engine::audio::kSampleRate), "-c", std::to_string(channels), raw, "-C",
         kVariableRate, file});
}

} // namespace bake
