#pragma once

namespace shell {

// Starts this program again with the C library asked to back large allocations with transparent huge pages, unless it
// has been asked already. A software GL driver keeps textures and frame buffers in plain memory and samples them all
// over, which on small pages misses the address cache often: a crowded frame took some 6 % more processor time.
// Returns when the program runs so already, or when it cannot be started again, in which case it runs on as it is.
// Starting again costs some 20-40 ms before the first frame, which the launchers (./play, the desktop entry) spare by
// asking themselves.
void restartWithHugePages(char** argv);

} // namespace shell
