/*
 * Looks up values by key in one record and replaces what is missing by a default or an empty
 * value, so callers need no check of their own.
 */
#include "data/Config.h"

#include "engine/files/Value.h"

namespace {

template <class T>
const T& foundOrEmpty(const Config::ByKey<T>& values, const std::string& key) {
    // Static, with one for each value type, because the function returns a reference that must
    // outlive the call.
    static const T empty;
    const auto found = values.find(key);
    return found == values.end() ? empty : found->second;
}

} // namespace

double Config::getDouble(const std::string& key, double defaultValue) const {
    const auto found = numbers.find(key);
    return found == numbers.end() ? defaultValue : found->second;
}

int Config::getInt(const std::string& key) const {
    // Goes through Value because a plain cast of a double beyond the range of int is undefined.
    return engine::Value(getDouble(key)).toInt();
}

const std::string& Config::getString(const std::string& key) const {
    return foundOrEmpty(strings, key);
}

const std::vector<std::string>& Config::getStringVec(const std::string& key) const {
    return foundOrEmpty(stringLists, key);
}

const std::vector<int>& Config::getIntVec(const std::string& key) const {
    static std::vector<int> shared;
    // Cleared before the lookup, so a missing key gives an empty list and not the numbers of the
    // previous call. Copy the result if it must outlast another call.
    shared.clear();
    for (const double number : foundOrEmpty(numberLists, key))
        shared.push_back(engine::Value(number).toInt());
    return shared;
}
