#pragma once

#include <string>
#include <vector>

// What a fighter brings on in the middle of a fight: figures with an atlas of their own name, and loose pictures
// (named without ".png"). The loading screen reads them ahead, so that they cannot stall the frame that first shows
// them.
struct FightExtras {
    std::vector<std::string> figures, pictures;
};
