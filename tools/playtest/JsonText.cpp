/*
 * Writes JSON as plain text, leaving the escaping of strings to rapidjson.
 */
#include "playtest/JsonText.h"

#include <fmt/format.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace playtest {

std::string jsonString(std::string_view text) {
    rapidjson::StringBuffer buffer;
    // An empty view may hold a null pointer, so a real empty string is passed instead.
    rapidjson::Writer(buffer).String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

std::string number(double value) {
    // Rounds to two decimals: 0.126 becomes 0.13.
    return fmt::format("{}", std::round(value * 100) / 100);
}

std::string listOf(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

JsonObject& JsonObject::add(std::string_view key, const std::string& json) {
    members_ += (members_.empty() ? "" : ",") + jsonString(key) + ":" + json;
    return *this;
}

} // namespace playtest
