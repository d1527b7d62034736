#pragma once

#include <ctime>
#include <string>

// The wall clock on the local calendar. Dates are stored as decimal epoch seconds.
class Calendar {
public:
    struct Day {
        int year, dayOfYear;
        bool operator==(const Day&) const = default;
    };

    static std::time_t now();
    static Day dayOf(std::time_t time);
    static std::time_t later(std::time_t time, int days, int hours);

    static std::string toText(std::time_t time) { return std::to_string(time); }
    static std::time_t fromText(const std::string& text); // 0 for anything but a plausible date
};
