#include "bake/Bake.h"

#include <fmt/core.h>

#include <chrono>
#include <climits>
#include <malloc.h>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        fmt::print(stderr, "usage: bake CONTENT_FOLDER EMBLEMS_JSON ASSETS_FOLDER [DRAWINGS_FOLDER]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // Drawing a picture allocates and frees layers as large as the picture, over and over. Kept in one pool rather
    // than handed back to the system, they need no fresh zeroed pages each time, and a picture drawn alone reuses the
    // memory that others have finished with: the heaviest scenery draws in about half the time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_ARENA_MAX, 1);
    const size_t ownStamp = std::hash<std::string>{}(bake::readFile("/proc/self/exe"));
    const bake::RunReport report = bake::bakeContent(argv[1], argv[2], argv[3], ownStamp, argc == 5 ? argv[4] : "");
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (report.jobsRun > 0)
        fmt::print("Baked {} jobs in {:.1f} s\n", report.jobsRun,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report.errors.empty() ? 0 : 1;
}
