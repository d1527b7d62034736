/*
 * Runs work in a forked child and reports how it ended. The child sends its result or exception
 * text through a pipe, and its exit status or signal tells which kind of ending it was. Callers
 * that accept nothing but a finished run pass the ending through resultOf, which throws otherwise.
 */
#include "stress/Process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace stress {

namespace {

constexpr int kThrewStatus = 70;
constexpr rlim_t kLongestRunSeconds = 300; // of processor time, so that a busy machine is not taken for a hang

[[noreturn]] void runChild(const std::function<std::string()>& work, int pipeEnd) {
    // The soft limit raises SIGXCPU, reported as Hung. The hard limit a second later kills, which
    // would read as Killed.
    const rlimit limit{kLongestRunSeconds, kLongestRunSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    int status = EXIT_SUCCESS;
    try {
        dprintf(pipeEnd, "%s", work().c_str());
    } catch (const std::exception& error) {
        dprintf(pipeEnd, "%s", error.what());
        status = kThrewStatus;
    }
    std::exit(status); // not _exit: the leak check runs at exit
}

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), count);
    return text;
}

} // namespace

Ending inOwnProcess(const std::function<std::string()>& work) {
    // Output still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0)
        runChild(work, ends[1]);

    // While the parent holds the writing end open, reading would never come to an end.
    close(ends[1]);
    // Read before waiting: a child with more text than the pipe holds would block, and both would
    // wait forever.
    const std::string text = readToEnd(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    using enum Ending::Kind;
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return {signal == SIGKILL ? Killed : signal == SIGXCPU ? Hung : Crashed, strsignal(signal)};
    }
    switch (WEXITSTATUS(status)) {
    case EXIT_SUCCESS: return {Finished, text};
    case kThrewStatus: return {Threw, text};
    // Covers a failure that sets its own status at exit, such as that of the leak check.
    default: return {Crashed, "exit status " + std::to_string(WEXITSTATUS(status))};
    }
}

std::string resultOf(const Ending& ending) {
    if (ending.kind != Ending::Kind::Finished)
        throw std::runtime_error(ending.text);
    return ending.text;
}

} // namespace stress
