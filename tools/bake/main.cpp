#include "bake/Bake.h"
#include "shell/CommandLine.h"

#include <fmt/core.h>

#include <chrono>
#include <climits>
#include <malloc.h>

int main(int argc, char** argv) {
    std::string content, emblems, assets, drawings;
    CLI::App app("Bakes the game's content into the assets it plays, redoing only what has changed.", "bake");
    app.add_option("content", content,
                   "The game's content as written: tables, scenes, figures, sounds, music and the rest")
        ->type_name("FOLDER")
        ->required();
    app.add_option("emblems", emblems, "The icon set's JSON, whose emblems the buttons, skills and equipment wear")
        ->type_name("JSON")
        ->required();
    app.add_option("assets", assets, "Where the baked assets go, as the game loads them")
        ->type_name("FOLDER")
        ->required();
    app.add_option("drawings", drawings,
                   "Keeps the pictures drawn, so that the next run draws only those that changed; none unless given")
        ->type_name("FOLDER");
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    const auto start = std::chrono::steady_clock::now();
    // Drawing a picture allocates and frees layers as large as the picture, over and over. Kept in one pool rather
    // than handed back to the system, they need no fresh zeroed pages each time, and a picture drawn alone reuses the
    // memory that others have finished with: the heaviest scenery draws in about half the time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_ARENA_MAX, 1);
    const size_t ownStamp = std::hash<std::string>{}(bake::readFile("/proc/self/exe"));
    const bake::RunReport report = bake::bakeContent(content, emblems, assets, ownStamp, drawings);
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (report.jobsRun > 0)
        fmt::print("Baked {} jobs in {:.1f} s\n", report.jobsRun,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return report.errors.empty() ? 0 : 1;
}
