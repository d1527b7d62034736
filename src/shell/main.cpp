#include "shell/HugePages.h"
#include "shell/Shell.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

constexpr const char* kGameLibrary = "libquillmoor_game.so";

// Beside the program in a build folder, and under lib/ once installed.
std::filesystem::path gameLibraryPath() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = folder / kGameLibrary;
    return exists(beside) ? beside : folder.parent_path() / "lib/quillmoor" / kGameLibrary;
}

// The library stays loaded until the process ends.
engine::Application& startGame() {
    void* library = dlopen(gameLibraryPath().c_str(), RTLD_LAZY);
    void* hook = library ? dlsym(library, engine::kStartHookName) : nullptr;
    if (!hook)
        throw std::runtime_error(std::string("Cannot load the game: ") + dlerror());
    return *reinterpret_cast<engine::StartHook>(hook)();
}

} // namespace

int main(int argc, char** argv) {
    shell::restartWithHugePages(argv);
    return shell::run({"quillmoor", "Quillmoor, a side-scrolling fighting game."}, argc, argv, startGame);
}
