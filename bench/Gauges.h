#pragma once

#include <string>

namespace bench {

double wallSeconds();
double processorSeconds(); // of all threads
double residentMebibytes();
double peakMebibytes();

// Prints each figure beside its target, and remembers whether all were met.
class Report {
public:
    void note(const std::string& what, double value, const char* unit);
    void atMost(const std::string& what, double value, double limit, const char* unit);
    void atLeast(const std::string& what, double value, double limit, const char* unit);

    bool isAllMet() const { return isAllMet_; }

private:
    void judge(const std::string& what, double value, const char* unit, const std::string& target, bool isMet);

    bool isAllMet_ = true;
};

} // namespace bench
