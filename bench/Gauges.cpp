/*
 * Reads clocks and the process's memory figures from Linux, and prints measurements with their
 * verdicts. The public Report methods all go through judge(), which folds each verdict into one
 * lasting result.
 */
#include "bench/Gauges.h"

#include <fmt/core.h>

#include <ctime>
#include <fstream>

namespace bench {

namespace {

double secondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A line such as "VmRSS:  204800 kB" gives 200: stod skips the blanks and stops at the unit. A
// field that is not found gives 0.
double statusMebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

} // namespace

double wallSeconds() {
    return secondsOf(CLOCK_MONOTONIC);
}

double processorSeconds() {
    return secondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMebibytes() {
    return statusMebibytes("VmRSS:");
}

double peakMebibytes() {
    return statusMebibytes("VmHWM:");
}

// An empty target and a met verdict make this a plain figure that cannot fail the report.
void Report::note(const std::string& what, double value, const char* unit) {
    judge(what, value, unit, "", true);
}

void Report::atMost(const std::string& what, double value, double limit, const char* unit) {
    judge(what, value, unit, fmt::format("at most {}", limit), value <= limit);
}

void Report::atLeast(const std::string& what, double value, double limit, const char* unit) {
    judge(what, value, unit, fmt::format("at least {}", limit), value >= limit);
}

void Report::judge(const std::string& what, double value, const char* unit, const std::string& target, bool isMet) {
    fmt::print("{:<46}{:>9.2f} {:<5}{}{}\n", what, value, unit, target, isMet ? "" : "  MISSED");
    // One miss stays: a later figure that meets its target cannot turn the result back to true.
    isAllMet_ &= isMet;
}

} // namespace bench
