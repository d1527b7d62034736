/*
 * Reads the platform's clock and does date arithmetic in the local time zone, through the C
 * library's broken-down time.
 */
#include "services/Calendar.h"

#include "platform/Services.h"

namespace {

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace

std::time_t Calendar::now() {
    return platform::services().clock->now();
}

Calendar::Day Calendar::dayOf(std::time_t time) {
    const std::tm local = localTime(time);
    return {local.tm_year, local.tm_yday};
}

std::time_t Calendar::later(std::time_t time, int days, int hours) {
    std::tm local = localTime(time);
    // The sum may leave the month, as mktime carries the excess: 31 January plus 1 day becomes 1
    // February.
    local.tm_mday += days;
    local.tm_hour += hours;
    // Makes mktime work out daylight saving for the new date, instead of keeping that of the old
    // one.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

std::time_t Calendar::fromText(const std::string& text) {
    constexpr std::time_t kYear10000 = 253402300800;
    const std::time_t time = std::strtoll(text.c_str(), nullptr, 10);
    return time > 0 && time < kYear10000 ? time : 0;
}
