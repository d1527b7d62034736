#include "stress/Disk.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

namespace stress::disk {

namespace {

int writeCount = 0, failingWrite = INT_MAX;
Fault chosenFault = Fault::Kill;

void refuseAllFileWrites() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

ssize_t writeAt(int file, const void* bytes, size_t count, off64_t offset) {
    if (++writeCount < failingWrite)
        return syscall(SYS_pwrite64, file, bytes, count, offset);
    if (chosenFault == Fault::Kill) {
        syscall(SYS_pwrite64, file, bytes, count / 2, offset);
        std::raise(SIGKILL);
    }
    refuseAllFileWrites();
    errno = ENOSPC;
    return -1;
}

} // namespace

void restartCount() {
    writeCount = 0;
}

void failAtWrite(int write, Fault fault) {
    restartCount();
    failingWrite = write;
    chosenFault = fault;
}

int writesSoFar() {
    return writeCount;
}

void obeyPermissions() {
    __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> noCapabilities{};
    syscall(SYS_capset, &self, noCapabilities.data());
}

} // namespace stress::disk

// The game library finds these before the C library's.
extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    return stress::disk::writeAt(file, bytes, count, offset);
}

// Only the process dies in these trials, never the machine, so waiting for the disk would prove nothing.
extern "C" int fsync(int /*file*/) {
    return 0;
}
