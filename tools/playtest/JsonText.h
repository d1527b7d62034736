/*
 * Builds JSON by joining finished pieces, so values must already be JSON when they are passed in.
 */
#pragma once

#include <string>
#include <vector>

namespace playtest {

// Small pieces of JSON, as text.

std::string jsonString(std::string_view text);
std::string number(double value);
std::string listOf(const std::vector<std::string>& items);

class JsonObject {
public:
    // Returns the object for chaining; a repeated key is written twice.
    JsonObject& add(std::string_view key, const std::string& json);
    std::string text() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

// toJson turns each item into JSON, in the range's order.
template <class Range, class ToJson>
std::string listOf(const Range& range, ToJson toJson) {
    std::vector<std::string> items;
    for (const auto& item : range)
        items.push_back(toJson(item));
    return listOf(items);
}

} // namespace playtest
