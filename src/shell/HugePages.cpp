#include "shell/HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace shell {

namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb";

} // namespace

void restartWithHugePages(char** argv) {
    const char* given = std::getenv(kTunables);
    const std::string tunables = given ? given : "";
    // Set already, by the first start or by the player, who may have chosen otherwise.
    if (tunables.find(kHugePages) != std::string::npos)
        return;
    const std::string wanted = (tunables.empty() ? "" : tunables + ":") + kHugePages + "=1";
    // By its own name rather than through /proc, which would leave the process called "exe".
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && setenv(kTunables, wanted.c_str(), 1) == 0)
        execv(program.c_str(), argv);
}

} // namespace shell
