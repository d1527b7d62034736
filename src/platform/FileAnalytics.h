#pragma once

#include "platform/Analytics.h"

namespace platform {

// Appends one line of JSON a record to a file in the writable directory. A full file is set aside, replacing the one
// set aside before, so the two never hold more than twice the limit.
class FileAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalytics(size_t limitBytes = size_t{512} * 1024) : limitBytes_(limitBytes) {}

    void setCurrentScreen(const std::string& name) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    void append(const char* kind, const std::string& name, const std::vector<EventParameter>& parameters) const;

    size_t limitBytes_;
};

} // namespace platform
